/*
 * Shows a list of won items as rows of a scroll window and opens a tip for a touched row.
 * SetRewardList stores the items and has the table rebuilt; the table then asks for its rows
 * through OnScrollWndScroll, and touches arrive in tableCellTouched. Both use the row index to
 * look into the same stored list.
 */
#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"

CSmActivityGetRewardDlg::CSmActivityGetRewardDlg() { SetTouchEnable(true); }

bool CSmActivityGetRewardDlg::BuildDlg() {
  // The close callback is registered only once the layout is built; on failure the caller gets
  // false.
  if (!BuildByXml("ui_HuoDeBaoWu_dlg.layout")) {
    gx::GxLog("BuildByXml ui_HuoDeBaoWu_dlg.layout failed!");
    return false;
  }
  RegisterCallFunc("close", static_cast<gx::SEL_CALLFUNC>(&CSmActivityGetRewardDlg::OnClose));
  return true;
}

void CSmActivityGetRewardDlg::SetRewardList(const std::vector<SGLItemInfo>& items) {
  // A copy is kept because rows are filled and touched after this call, when the caller's list may
  // be gone.
  m_RewardList = items;
  ShowRewardList();
}

void CSmActivityGetRewardDlg::ShowRewardList() {
  if (!isVisible()) setVisible(true);
  if (CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list")) {
    list->RefreshTableView(static_cast<int>(m_RewardList.size()), true, true);
  }
}

void CSmActivityGetRewardDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  // The index is checked against the current list, so a row beyond its end is left as it is.
  if (cell == nullptr || index >= m_RewardList.size()) return;
  const SGLItemInfo& item = m_RewardList[index];
  if (gx::GxNode* icon = cell->GetImage("pic_gemicon")) SetItemIcon(static_cast<int>(item.m_Icon), icon, 0, false, true);
  SetLabelText(cell->GetLabel("lab_baoshi_dengji"), "%s", item.m_strName.c_str());
  SetLabelText(cell->GetLabel("lab_baoshi_shuliang"), "%s", "X1");
}

void CSmActivityGetRewardDlg::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  // Without a tip holder set through SetItemTips, touches do nothing.
  if (cell == nullptr || m_pTips == nullptr || cell->getIdx() >= m_RewardList.size()) return;
  const SGLItemInfo& item = m_RewardList[cell->getIdx()];
  // Only equipment, goods and gems have a tip here.
  if (item.m_Kind != kItemKind_Equip && item.m_Kind != kItemKind_Goods && item.m_Kind != kItemKind_Gem) return;
  m_pTips->TipFor(item.m_Kind).ShowItemTip(item, ITEM_TIP_VIEW);
}
