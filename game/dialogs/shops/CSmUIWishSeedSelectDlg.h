#pragma once

#include <string>
#include <vector>

#include "game/protocol/HomeRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxSprite;
}

// One registered seed button of the seed table.
struct CSeedControlInfo {
  int m_nSeedIndex = 0;  // row * 4 + column; also the button's tag
  gx::GxSprite* m_pIcon = nullptr;
  gx::GxMenuItem* m_pButton = nullptr;
};

// The wish tree's seed selection ("ui_WishSeedSel_dlg.layout"): a table of
// seed buttons, four to a row, each with its seed's item icon. It keeps the
// last seed list the server sent.
class CSmUIWishSeedSelectDlg : public CSmUIXMLBase {
 public:
  static constexpr int kColumns = 4;

  CSmUIWishSeedSelectDlg();

  // Builds the layout and binds the seed table; false without a layout.
  bool BuildDlg();
  void OnWishSeedInfo(const SWishSeedInfoCmd& record);
  // Registers the row's seed buttons "ItemButton_0" to "ItemButton_3".
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned rowNumber) override;

  const std::vector<CSeedControlInfo>& GetSeedControls() const { return m_SeedControls; }
  const std::vector<SWishSeedInfoCmd::SWishSeedInfo>& GetSeeds() const { return m_Seeds; }
  // The picture of a seed's icon item: its image-resource text, or the item
  // icon file of the id.
  static std::string SeedIconName(int itemID);

 private:
  void RegisterSeedButton(gx::GxMenuItem* button, int seedIndex, int column);
  bool IsSeedRegistered(int seedIndex) const;
  void ShowSeedButtons(int count);
  CSeedControlInfo* GetSeedControl(int position);
  static void SetSeedIcon(gx::GxSprite* icon, const std::string& imageName);

  std::vector<CSeedControlInfo> m_SeedControls;
  std::vector<SWishSeedInfoCmd::SWishSeedInfo> m_Seeds;
  CSmUIXMLScrollBase* m_pSeedTable = nullptr;
};
