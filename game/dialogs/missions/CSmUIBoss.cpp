/*
 * Draws the world boss list and the selected activity's details, sends the go and ranking
 * requests, and keeps the re-entry waits. The selection is the row number m_nSelectedRow, from
 * which the highlight, the details and both requests look up their activity. Opening the dialog,
 * touching a row, a change of the running set and the end of a countdown redraw the details
 * through ShowActivityInfo, which decides between go button and countdown. A go click must come
 * before StartWaitTime, since the wait is stored under the id that the click recorded.
 */
#include "game/dialogs/missions/CSmUIBoss.h"

#include <algorithm>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/KeptEffect.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kBossMark = 6;
// The re-entry wait's place among the formula parameters' three ints.
constexpr size_t kBossWaitInt = 2;

bool IsBossActivityRunning(uint32_t id) { return g_GameData.m_sCurDoingNewAcivity.m_Activities.count(id) != 0; }

void SetBossMark(bool show) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.SetButtonTipMark(kBossMark, show);
}

// The enter and ranking requests differ only in the message id; the activity id is their single
// value.
void SendActivityRequest(uint16_t id, uint32_t activityID) {
  SSimpleComMsg msg;
  msg.AddULong(activityID);
  SendMsgClientToGameServer(id, msg, false);
}

}  // namespace

// Gives up the effect held through KeepEffect when the dialog is destroyed while its button glows.
CSmUIBoss::~CSmUIBoss() { DropHintEffect(); }

bool CSmUIBoss::BuildDlg() {
  // Handlers are bound to control names from the layout, so loading comes first; a failed load
  // returns before the tick is scheduled.
  if (!BuildByXml("ui_Boss.layout")) {
    gx::GxLog("BuildByXml failed! UI Boss");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIBoss::OnCloseClicked));
  RegisterCallFunc("bt_qianwang", static_cast<gx::SEL_CALLFUNC>(&CSmUIBoss::OnQianWangClicked));
  RegisterCallFunc("bt_chakan", static_cast<gx::SEL_CALLFUNC>(&CSmUIBoss::OnChaKanClicked));
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIBoss::UpdateTime), 1.0f);
  SetTouchEnable(true);
  return true;
}

void CSmUIBoss::ShowDlg() {
  CSmUIXMLScrollBase* list = GetScrollWindow("ScrollItems");
  if (list == nullptr) return;
  list->RefreshTableView(static_cast<int>(g_WorldBossActivityTable.GetWorldBossActivityNum()), true, true);
  SWorldBossActivityInfo info;
  if (!SelectedInfo(info)) return;
  ShowActivityInfo(info);
  setVisible(true);
}

void CSmUIBoss::setVisible(bool visible) {
  // The shared background and the top bar are switched only on a real change, so ShowDlg on an
  // open dialog does not switch them a second time.
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  CSmUIXMLBase::setVisible(visible);
}

bool CSmUIBoss::SelectedInfo(SWorldBossActivityInfo& info) const {
  return g_WorldBossActivityTable.GetActivityInfo(m_nSelectedRow, info);
}

gx::GxNode* CSmUIBoss::CellOfRow(uint32_t row) {
  CSmUIXMLScrollBase* list = GetScrollWindow("ScrollItems");
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  return table != nullptr ? table->cellAtIndex(row) : nullptr;
}

void CSmUIBoss::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  // Both pictures are set on each fill, so a row window filled before for another index cannot
  // keep an outdated highlight.
  if (gx::GxNode* normal = row->FindWnd("lin_1")) normal->setVisible(index != m_nSelectedRow);
  if (gx::GxNode* selected = row->FindWnd("lin_2")) selected->setVisible(index == m_nSelectedRow);
  SWorldBossActivityInfo info;
  gx::GxNode* picture = row->GetImage("pic_tu1");
  if (g_WorldBossActivityTable.GetActivityInfo(index, info) && picture != nullptr) {
    SetNodeGUIImage(picture, info.m_strPicture, 0, 0);
  }
}

void CSmUIBoss::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  if (cell == nullptr || GetScrollWindow("ScrollItems") == nullptr) return;
  const unsigned index = cell->getIdx();
  // The old cell is looked up before m_nSelectedRow changes. Touching the row already selected
  // switches its mark off and on again, so it ends up selected.
  if (gx::GxNode* old = CellOfRow(m_nSelectedRow)) SetCellSelected(old, false);
  SetCellSelected(cell, true);
  m_nSelectedRow = index;
  SWorldBossActivityInfo info;
  if (SelectedInfo(info)) ShowActivityInfo(info);
}

void CSmUIBoss::SetCellSelected(gx::GxNode* cell, bool selected) {
  SetCellMarkShown(cell, "lin_1", !selected);
  SetCellMarkShown(cell, "lin_2", selected);
}

void CSmUIBoss::ShowActivityInfo(const SWorldBossActivityInfo& info) {
  CSmUIXMLBase* panel = GetWindow("fram_right");
  if (panel == nullptr) return;
  if (CSmLabel* title = panel->GetLabel("lab_siwang")) {
    title->setColor(gx::_gxColor3B{255, 242, 30});
    // Table texts are passed as arguments to "%s", so a percent sign inside them is not read as a
    // format.
    SetLabelText(title, "%s", GetTextByID(info.m_nTitleText).c_str());
  }
  SetLabelText(panel->GetLabel("lab_wenzi"), "%s", GetTextByID(info.m_nDescText).c_str());
  // Literals here are UTF-8 and are converted to GB18030 before they reach a label; texts from
  // GetTextByID are passed on unconverted.
  SetLabelText(panel->GetLabel("lab_zi0"), "%s", UTF8ToGB18030("活动时间：").c_str());
  SetLabelText(panel->GetLabel("lab_zi1"), "%s", UTF8ToGB18030("等级要求：").c_str());
  SetLabelText(panel->GetLabel("lab_zi4"), "%s", UTF8ToGB18030("活动奖励：").c_str());
  SetLabelText(panel->GetLabel("lab_shijian"), "%s", info.GetStartTimeText().c_str());
  SetLabelText(panel->GetLabel("lab_dengji"), "%s", UTF8ToGB18030(std::to_string(info.m_nLevel) + "级").c_str());
  SetLabelText(panel->GetLabel("lab_jiangli"), "%s", GetTextByID(info.m_nRewardText).c_str());
  gx::GxMenuItem* go = panel->GetMenuItem("bt_qianwang");
  CSmLabel* countdown = panel->GetLabel("lab_LeftTimeCD");
  // A wait takes priority over a running activity: the countdown replaces the go button and the
  // glow is not considered.
  if (HasWait(info.m_nID)) {
    if (go != nullptr) go->setVisible(false);
    if (countdown != nullptr) countdown->setVisible(true);
    // The label and a copy of the seconds are held so that the tick can redraw without searching
    // the panel. HasWait has just found the id, so at() cannot throw.
    m_pLeftTimeCD = countdown;
    m_nShownWait = m_WaitSeconds.at(info.m_nID);
    UpdateLeftTime();
    return;
  }
  if (go != nullptr) go->setVisible(true);
  if (countdown != nullptr) countdown->setVisible(false);
  m_pLeftTimeCD = nullptr;
  m_nShownWait = 0;
  if (IsBossActivityRunning(info.m_nID) && go != nullptr && go->isVisible()) {
    // An effect already held is kept, so repeated redrawing does not stack effects on the button.
    if (m_pHintEffect == nullptr) {
      const gx::GxSize size = go->getContentSize();
      // Half the button's size is its centre: a button of 120 by 40 gets the effect at (60, 20).
      m_pHintEffect = KeepEffect(CreateEffectOnNodeAttachFirst(gx::GxPoint(size.width / 2, size.height / 2), 50,
                                                               kHintEffect, go));
    }
    return;
  }
  DropHintEffect();
}

void CSmUIBoss::DropHintEffect() { DropKeptEffect(m_pHintEffect); }

uint32_t CSmUIBoss::GetLeftSeconds(uint32_t activityID) const {
  const auto found = m_WaitSeconds.find(activityID);
  return found != m_WaitSeconds.end() ? found->second : 0;
}

void CSmUIBoss::UpdateLeftTime() {
  if (m_pLeftTimeCD == nullptr) return;
  // Minutes are not split into hours: 125 seconds show as 02:05 and 3700 as 61:40.
  SetLabelText(m_pLeftTimeCD, "%02u:%02u", m_nShownWait / 60, m_nShownWait % 60);
}

void CSmUIBoss::UpdateTime(float) {
  for (auto it = m_WaitSeconds.begin(); it != m_WaitSeconds.end();) {
    // The zero check keeps the unsigned count from wrapping. A wait of 1 becomes 0 and is erased
    // in the same tick, so HasWait is false from then on.
    if (it->second != 0) --it->second;
    it = it->second == 0 ? m_WaitSeconds.erase(it) : std::next(it);
  }
  if (m_nShownWait == 0) return;
  // The shown copy started equal to its map entry and drops in step with it. The map is counted
  // first, so when the copy reaches 0 the entry is gone and ShowActivityInfo takes the go button
  // branch.
  if (--m_nShownWait != 0) {
    UpdateLeftTime();
    return;
  }
  // The wait ran out: the go button returns.
  SWorldBossActivityInfo info;
  if (SelectedInfo(info)) ShowActivityInfo(info);
}

void CSmUIBoss::StartWaitTime() {
  // Negative values are raised to 0 before the cast; -5 would otherwise become 4294967291 seconds.
  // Only the map changes here: an open panel switches to the countdown at its next
  // ShowActivityInfo.
  m_WaitSeconds[m_nLastGoID] = static_cast<uint32_t>(std::max(gFormulaPara_Orlyx.m_Ints[kBossWaitInt], 0));
}

void CSmUIBoss::RefreshOpenActivity() {
  const size_t count = g_WorldBossActivityTable.GetWorldBossActivityNum();
  SWorldBossActivityInfo info;
  // Goes through the table in order and stops at the first running activity. With rows 0 and 1
  // idle and row 2 running, the mark is cleared twice, then row 2 is selected and the mark set. If
  // none runs, the selection stays as it was.
  for (size_t index = 0; index < count && g_WorldBossActivityTable.GetActivityInfo(index, info); ++index) {
    if (!IsBossActivityRunning(info.m_nID)) {
      SetBossMark(false);
      continue;
    }
    const uint32_t old = m_nSelectedRow;
    m_nSelectedRow = static_cast<uint32_t>(index);
    // While the dialog is hidden only the row number changes; ShowDlg draws the new selection
    // later.
    if (isVisible()) {
      if (GetScrollWindow("ScrollItems") == nullptr) return;
      SetCellSelected(CellOfRow(old), false);
      SetCellSelected(CellOfRow(m_nSelectedRow), true);
      ShowActivityInfo(info);
    }
    SetBossMark(true);
    return;
  }
}

void CSmUIBoss::OnCloseClicked() { setVisible(false); }

void CSmUIBoss::OnQianWangClicked() {
  SWorldBossActivityInfo info;
  if (!SelectedInfo(info)) return;
  SendActivityRequest(NMSG_C_GS_BOSS_Enter, info.m_nID);
  // Recorded when the request is sent, without waiting for an answer, because StartWaitTime reads
  // it later.
  m_nLastGoID = info.m_nID;
  DropHintEffect();
}

void CSmUIBoss::OnChaKanClicked() {
  SWorldBossActivityInfo info;
  if (SelectedInfo(info)) SendActivityRequest(NMSG_C_GS_BOSS_AskRanking, info.m_nID);
}
