#pragma once

#include <cstdint>

#include "game/dialogs/shops/CSmUINewVipRightsShowSub.h"
#include "game/ui/CSmUIThreeScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;
class CSmUIItemTip;

// The VIP privileges ("ui_vipTeQuan.layout"): a header with the player's
// level, the next one, the recharge still needed and a progress bar, and one
// page per VIP level 1 to 10 in a three-page window the player swipes. A
// page's claim button asks for its level's package (32006). Once the
// recharge dialog has opened it, every close goes back there.
class CSmUINewVipRightsShow : public CSmUIXMLBase {
 public:
  // Where the close returns: nowhere, or the recharge dialog.
  static constexpr uint8_t kBackNone = 0xFF;
  static constexpr uint8_t kBackPay = 0;

  ~CSmUINewVipRightsShow() override;
  // The tips of a page's package items.
  void SetTips(CSmUIItemTip* itemTip, CSmUIItemTip* equipTip);
  bool BuildDlg();
  void setVisible(bool visible) override;

  void SetBackType(uint8_t backType) { m_BackType = backType; }
  uint8_t GetBackType() const { return m_BackType; }
  void SetVipShowLv(int level) { m_nPageLevel = level; }
  int GetVipShowLv() const { return m_nPageLevel; }
  // Unless the page is kept, the page after the player's level (1 for a
  // trial, at most 10); then the header, the pages, and shown.
  void ShowDlg(bool keepPage);
  // A turn to the level, kept within 1 ... 10.
  void SetPage(int level);

  // The middle page's buttons.
  void OnGold(int index);
  void OnClaim();
  void OnFashion();
  void OnClose();

  CSmUIThreeScrollWnd& GetScrollWnd() { return m_ScrollWnd; }
  CSmUINewVipRightsShowSub& GetPage(int index) { return m_Pages[index]; }

 private:
  void RefreshHeader();
  void RefreshPages();
  void OnTurnPrev() { SetPage(m_nPageLevel - 1); }
  void OnTurnNext() { SetPage(m_nPageLevel + 1); }

  int m_nPageLevel = 1;
  uint8_t m_BackType = kBackNone;
  CSmUIThreeScrollWnd m_ScrollWnd;
  CSmUINewVipRightsShowSub m_Pages[3];
  CSmLabel* m_pNeeded = nullptr;
  CSmLabel* m_pLevel = nullptr;
  CSmLabel* m_pNextLevel = nullptr;
  CSmLabel* m_pProgress = nullptr;
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIItemTip* m_pEquipTip = nullptr;
};
