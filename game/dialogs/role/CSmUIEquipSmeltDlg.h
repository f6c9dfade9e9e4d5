#pragma once

#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
struct SGS2CC_EquipSmeltRt;
class CSmUIBase;

// The smelting page ("ui_ZhuangBeiFenJie.layout"), tab 6 of the
// strengthening frame: the bag's equipment without gems, one row each; the
// player chooses a row, sees its smelting cost in silver and smelts it
// (30808); a successful answer rebuilds the list and shows the item received.
class CSmUIEquipSmeltDlg : public CSmUIXMLBase {
 public:
  static constexpr int kGainEffect = 294;
  static constexpr int kGainEffectZOrder = 20;
  static constexpr int kGainEffectTag = 100023;

  CSmUIEquipSmeltDlg();
  ~CSmUIEquipSmeltDlg() override;

  bool BuildDlg();
  // Shown with the list rebuilt; or hidden.
  void ShowDlg(bool show);
  // Rebuilds the list and empties the right-hand display.
  void RefreshList();
  // Chooses a copy of the item (null: none) and shows its cost and icon.
  void SelectEquip(const SGLItemInfo* item);

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* /*table*/, gx::extension::GxTableViewCell* /*cell*/) override {}
  void OnRowClicked(gx::GxObject* sender);
  void OnRowChosen(gx::GxObject* sender);
  void OnSmeltClicked();
  void OnGainClicked();
  void OnSelEquipClicked();
  void OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& reply);

  const std::vector<SGLItemInfo>& GetEquipList() const { return m_EquipList; }
  const SGLItemInfo& GetSelEquip() const { return m_SelEquip; }
  const SGLItemInfo& GetGainItem() const { return m_GainItem; }

 private:
  void FillRow(CSmUIXMLBase* row, const SGLItemInfo& item);
  void ClearRightDisplay();
  gx::GxMenuItem* RightButton(const char* name);
  // The equipment and gem tips hidden.
  static void HideTips(CSmUIBase& ui);

  std::vector<SGLItemInfo> m_EquipList;
  SGLItemInfo m_SelEquip;
  CSmUIXMLBase* m_pRightDlg = nullptr;
  SGLItemInfo m_GainItem;
};
