#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The equipment chooser ("ui_Equipadorn_child.layout"): a small list of
// equipment beside the strengthening frame's page area, from which a page
// picks one item. Type 2 (the inlay page) lists the worn equipment (marked)
// and then the bag's; type 1 (the compose page) lists only bag equipment
// without gems that fits the reference item's slot and job and the player's
// level. A row's tip button shows the item's tip, its other button hands a
// copy of the item (or null when the row holds none) to the strengthening
// frame's page of the type (the inlay page for type 2, else the compose page)
// and closes the list. The list is rebuilt at every showing.
class CSmUIEquipAdornChildDlg : public CSmUIXMLBase {
 public:
  static constexpr uint8_t kComposeType = 1;
  static constexpr uint8_t kInlayType = 2;
  static constexpr float kInlayShiftX = 12;
  static constexpr int kShowSound = 97;

  CSmUIEquipAdornChildDlg();
  ~CSmUIEquipAdornChildDlg() override;

  bool BuildDlg();
  // The asking page's type and its reference item (null: none), which the
  // list reads at each showing.
  void SetDlgType(uint8_t type, const SGLItemInfo* refItem);
  // Shown beside the frame's pages with the list rebuilt and sound 97; or hidden.
  void ShowDlg(bool show);
  void RefreshList();

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  // Only a touch outside every cell acts: it empties the inlay page (whichever
  // page asked) and closes.
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void OnTipClicked(gx::GxObject* sender);
  void OnEquipChosen(gx::GxObject* sender);

  uint8_t GetDlgType() const { return m_DlgType; }
  // Bag equipment, identified, without gems, that fits the reference item's
  // slot and job at the shown level (without a reference: any slot and job).
  // Equipment that is not an identifiable item waiting to be identified.
  static bool IsInlayCandidate(const SGLItemInfo& item);
  static bool IsComposeCandidate(const SGLItemInfo& item, const SGLItemInfo* ref, int shownLevel);
  // Some hole of the item holds a gem.
  static bool HoldsGem(const SGLItemInfo& item);
  const std::vector<SGLItemInfo>& GetItemList() const { return m_ItemList; }

 private:
  bool IsListed(const SGLItemInfo& bagItem, int shownLevel) const;
  void FillRow(CSmUIXMLBase* row, const SGLItemInfo& item);
  void HandOver(const SGLItemInfo* item);

  std::vector<SGLItemInfo> m_ItemList;
  uint8_t m_DlgType = kInlayType;
  const SGLItemInfo* m_pRefItem = nullptr;
};
