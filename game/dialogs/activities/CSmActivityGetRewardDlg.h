#pragma once

#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CItemTips;

// The prizes won in the activity points lottery ("ui_HuoDeBaoWu_dlg.layout"):
// one row per item in server order with its icon, its name and "X1"; a
// touched row shows the item's tip without buttons. Each list replaces the
// last and opens the dialog; its close button hides it.
class CSmActivityGetRewardDlg : public CSmUIXMLBase {
 public:
  CSmActivityGetRewardDlg();

  bool BuildDlg();
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }
  void SetRewardList(const std::vector<SGLItemInfo>& items);
  // Shown, with the rows rebuilt even for an unchanged count.
  void ShowRewardList();
  void OnClose() { setVisible(false); }

  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  const std::vector<SGLItemInfo>& GetRewardList() const { return m_RewardList; }

 private:
  std::vector<SGLItemInfo> m_RewardList;
  CItemTips* m_pTips = nullptr;
};
