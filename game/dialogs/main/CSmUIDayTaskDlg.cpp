/*
 * Keeps the window of the current daily task in step with the server and turns its buttons into
 * requests. Opening the window asks for the task; the answers arrive in separate handlers that
 * store the offer, the day's count and the reward items and redraw from them. The front of
 * m_CurTask is the task that requests name, so the code that sends them first checks that the list
 * is not empty. Giving up and paying pass through a question box before they reach
 * SendTaskRequest, while accepting goes there directly. The dialog registers itself globally only
 * at the end of a successful BuildDlg.
 */
#include "game/dialogs/main/CSmUIDayTaskDlg.h"

#include <cstdio>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/ItemIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIDayTaskDlg* g_pUIDayTaskDlg = nullptr;

constexpr const char* kLeft = "chuangt_left";
constexpr const char* kRight = "chuangti_right";
constexpr int kFirstRewardGrid = 6;
// The button of the main screen whose mark tells of a daily task to claim.
constexpr int kDayTaskMark = 5;
// The least ingots the client asks of a player finishing the current task
// or all of the day's tasks.
constexpr int kFinishCurrentIngots = 5;
constexpr int kFinishAllIngots = 50;

void SetText(CSmLabel* label, const std::string& utf8) {
  if (label != nullptr) label->setString(utf8.c_str());
}

void Show(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

void Enable(gx::GxMenuItem* button, bool enable) {
  if (button != nullptr) button->setEnabled(enable);
}

// A format without %d is allowed: snprintf ignores the surplus argument, which the give-up
// question relies on. Text beyond 255 bytes is cut.
std::string Format(const char* format, int value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

CSmUIDayTaskDlg* GetUIDayTaskDlg() { return g_pUIDayTaskDlg; }

CSmUIDayTaskDlg::CSmUIDayTaskDlg() = default;

CSmUIDayTaskDlg::~CSmUIDayTaskDlg() {
  // Cleared only while it still points here, so destroying one dialog does not unregister another
  // that was built later.
  if (g_pUIDayTaskDlg == this) g_pUIDayTaskDlg = nullptr;
}

bool CSmUIDayTaskDlg::BuildDlg() {
  if (!BuildByXml("RenWu.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  SetTouchEnable(true);
  std::fill(std::begin(m_pRewardGrid), std::end(m_pRewardGrid), nullptr);
  // The cast turns a handler of this class into the base-class member pointer that registration
  // takes, so the handlers must be called on an object of this class.
  const auto bind = [this](const char* name, void (CSmUIDayTaskDlg::*handler)()) {
    RegisterCallFunc(name, static_cast<gx::SEL_CALLFUNC>(handler));
  };
  bind("bt_juqing", &CSmUIDayTaskDlg::OnJuQingTab);
  bind("bt_gonghui", &CSmUIDayTaskDlg::OnGongHuiTab);
  bind("bt_richang", &CSmUIDayTaskDlg::OnRiChangTab);
  bind("bt_lingqu", &CSmUIDayTaskDlg::OnLingQuClicked);
  bind("bt_cha", &CSmUIDayTaskDlg::OnCloseClicked);
  bind("bt_zhijie", &CSmUIDayTaskDlg::OnFinishAllClicked);
  bind("bt_wan", &CSmUIDayTaskDlg::OnFinishCurrentClicked);
  bind("bt_qianwang", &CSmUIDayTaskDlg::OnGoToClicked);
  bind("bt_fangqi", &CSmUIDayTaskDlg::OnGiveUpClicked);
  RegisterCallFuncRange("grid_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDayTaskDlg::OnRewardGridClicked), 1, 11);
  CSmUIXMLBase* left = GetWindow(kLeft);
  CSmUIXMLBase* right = GetWindow(kRight);
  // Reward slots 0 to 4 are the layout's grid_6 to grid_10. Their laid-out positions are kept
  // because SetRewardGrid moves the grids and computes from the original place each time.
  for (int i = 0; i < kRewardGrids; ++i) {
    m_pRewardGrid[i] = left != nullptr ? left->GetMenuItem("grid_" + std::to_string(kFirstRewardGrid + i)) : nullptr;
    if (m_pRewardGrid[i] != nullptr) m_GridPos[i] = m_pRewardGrid[i]->getPosition();
  }
  if (left != nullptr) {
    Show(left->GetMenuItem("grid_11"), false);
    m_pBtZhiJie = left->GetMenuItem("bt_zhijie");
  }
  if (right != nullptr) {
    m_pBtLingQu = right->GetMenuItem("bt_lingqu");
    m_pBtWan = right->GetMenuItem("bt_wan");
    m_pBtQianWang = right->GetMenuItem("bt_qianwang");
    m_pBtFangQi = right->GetMenuItem("bt_fangqi");
  }
  m_pBtTiJiao = GetMenuItem("bt_tijiao");
  // The daily tab is the current one and is drawn disabled.
  Enable(GetMenuItem("bt_juqing"), true);
  Enable(GetMenuItem("bt_gonghui"), true);
  Enable(GetMenuItem("bt_richang"), false);
  g_pUIDayTaskDlg = this;
  return true;
}

void CSmUIDayTaskDlg::ShowDlg(bool show) {
  CSmUIBase* ui = GetUI();
  if (ui) {
    // ShowBg asks the top bar back on every call and does not hide it for the small frame, so the
    // bar's own hide has to come after it.
    ui->m_UICommonBgFullNoneDlg.ShowBg(show, false);
    ui->m_UIMainUp.SetBarHidden(show, true);
  }
  CSmUIXMLBase::setVisible(show);
  // Opening refreshes the task from the server. Closing clears the main-screen mark instead, so a
  // mark set by OnTaskUpdate stays until the window is closed.
  if (show) {
    RequestDayTask();
  } else if (ui) {
    ui->m_UIMain.SetButtonTipMark(kDayTaskMark, false);
  }
}

void CSmUIDayTaskDlg::RequestDayTask() {
  SCC2GS_BaseTaskInfo request;
  SendMsgClientToGameServer(NMSG_C_GS_DayTaskList, request, false);
}

CSmLabel* CSmUIDayTaskDlg::LeftLabel(const char* name) {
  CSmUIXMLBase* left = GetWindow(kLeft);
  return left != nullptr ? left->GetLabel(name) : nullptr;
}

CSmLabel* CSmUIDayTaskDlg::RightLabel(const char* name) {
  CSmUIXMLBase* right = GetWindow(kRight);
  return right != nullptr ? right->GetLabel(name) : nullptr;
}

void CSmUIDayTaskDlg::OnCurrentTask(const SGS2CCanAcceptTask& tasks) {
  // The held offers are replaced as a whole. With an empty answer the labels keep their last text,
  // and accept, give-up, go-to and the paid finishes find no task to act on.
  m_CurTask.assign(tasks.m_Offers.begin(), tasks.m_Offers.end());
  if (m_CurTask.empty()) return;
  const SNpcTakeInfo offer = m_CurTask.front();
  CSmLabel* text = RightLabel("lab_StaticText4");
  // The offer text carries colour markup.
  if (text != nullptr) text->setMultiQuad(true);
  ShowTaskState(offer);
  // The task's description arrives as GB18030 and is converted for the label; the literals in this
  // file already go to it as UTF-8.
  SetText(text, GB18030ToUTF8(offer.m_TaskInfo.m_Description));
  SetText(RightLabel("lab_jingyan"), Format("经验: %d", offer.m_TaskInfo.m_ExpReward));
  SetText(RightLabel("lab_jinbi"), Format("银两: %d", offer.m_TaskInfo.m_SilverReward));
}

// Redraws the buttons and state line for the offer. Go-to is disabled first and enabled again only
// in state 2, the task in progress; a state without a case leaves the other buttons and the state
// line as they were.
void CSmUIDayTaskDlg::ShowTaskState(const SNpcTakeInfo& offer) {
  Enable(m_pBtQianWang, false);
  CSmLabel* state = LeftLabel("lab_shouwei");
  switch (GetOfferState(offer)) {
    case 1:
      SetText(state, "当前任务未接取");
      Show(m_pBtLingQu, true);
      Show(m_pBtFangQi, false);
      Show(m_pBtTiJiao, false);
      break;
    case 2:
      SetText(state, "当前任务进行中");
      Show(m_pBtFangQi, true);
      Show(m_pBtLingQu, false);
      Enable(m_pBtQianWang, true);
      Show(m_pBtTiJiao, false);
      break;
    case 5:
      SetText(state, "当前任务已完成");
      Show(m_pBtFangQi, false);
      Show(m_pBtLingQu, true);
      Show(m_pBtTiJiao, true);
      break;
    default:
      break;
  }
  // Progress is not in the offer; it comes from the task dialog's own record of the same task id.
  // When that dialog is absent or does not hold the task, the line reads as not yet taken. A count
  // of 3 with 10 required shows "进度:3/10".
  CSmUITask* tasks = GetUITask();
  const SGS2CC_BaseTaskInfo* held = tasks != nullptr ? tasks->FindTask(static_cast<int>(GetOfferTaskID(offer))) : nullptr;
  if (held == nullptr) {
    SetText(RightLabel("lab_StaticText7"), "未领取");
    return;
  }
  char progress[64];
  std::snprintf(progress, sizeof progress, "进度:%d/%d", held->m_Task.m_Goal.m_CurrentCount,
                held->m_Task.m_Goal.m_RequiredCount);
  SetText(RightLabel("lab_StaticText7"), progress);
}

void CSmUIDayTaskDlg::OnDayTaskCount(const SGS2CCDayTaskCount& count) {
  m_DayCount = count;
  const int done = count.m_DoneToday;
  const int total = count.m_DailyTotal;
  CSmUIXMLBase* left = GetWindow(kLeft);
  if (CSmUIImageZoom* bar = left != nullptr ? left->GetImageZoom("lin_r2") : nullptr) {
    // The cast makes this a fractional division, where integers would give 0 until the last task:
    // 3 of 20 done scales the bar to 0.15. A total of 0 gives an empty bar instead of dividing by
    // zero.
    bar->setZoomScale(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", done, total);
  SetText(LeftLabel("lab_xiao1"), text);
  if (done == total) {
    SetText(LeftLabel("lab_shouwei"), "全部完成");
    SetText(RightLabel("lab_StaticText4"), "今日任务已经全部完成，请明日再来领取新的任务。");
    for (gx::GxMenuItem* button : {m_pBtLingQu, m_pBtZhiJie, m_pBtWan}) Enable(button, false);
  }
  // The badge gets the tasks still open, so 3 done of 10 passes 7.
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.SetDayTaskBadge(total - done);
}

void CSmUIDayTaskDlg::OnTaskList(const SGS2CCBaseTaskInfoList& list) {
  for (const SGS2CC_BaseTaskInfo& record : list.m_Tasks) {
    if (m_CurTask.empty()) return;
    // The record only tells that the current task is in the list. ShowTaskState reads the counts
    // from the task dialog, so the progress drawn is what that dialog holds at this moment.
    if (record.m_Task.m_TaskID == GetOfferTaskID(m_CurTask.front())) ShowTaskState(m_CurTask.front());
  }
}

// Finds the offer with the updated id. From state 4 on it is dropped and the main-screen button is
// marked; lower states change nothing. The return after the first match also ends the loop before
// the iterator that erase invalidated could be used again.
void CSmUIDayTaskDlg::OnTaskUpdate(const SGS2CC_UpdateTaskInfo& update) {
  for (auto it = m_CurTask.begin(); it != m_CurTask.end(); ++it) {
    if (GetOfferTaskID(*it) != update.m_TaskID) continue;
    if (update.m_State >= 4) {
      m_CurTask.erase(it);
      if (CSmUIBase* ui = GetUI()) ui->m_UIMain.SetButtonTipMark(kDayTaskMark, true);
    }
    return;
  }
}

void CSmUIDayTaskDlg::OnRewardItems(const SGS2CAskItemListRt& items) {
  m_RewardItems = items;
  // Hiding all grids first keeps icons of a longer earlier list from staying up. Items past the
  // fifth remain in m_RewardItems but get no grid.
  HideRewardGrids();
  for (size_t i = 0; i < items.m_Items.size() && i < kRewardGrids; ++i) {
    SetRewardGrid(items.m_Items[i], static_cast<int>(i));
  }
}

void CSmUIDayTaskDlg::HideRewardGrids() {
  for (gx::GxMenuItem* grid : m_pRewardGrid) Show(grid, false);
}

void CSmUIDayTaskDlg::SetRewardGrid(const SGLItemInfo& item, int index) {
  gx::GxMenuItem* grid = m_pRewardGrid[index];
  if (grid == nullptr) return;
  SetItemIconInfo(grid, &item, 0);
  grid->setScale(0.5f);
  const gx::GxSize size = grid->getContentSize();
  // The half-size icon is shifted by a quarter of the grid's content size from its laid-out place:
  // a grid 80 wide at x 100 goes to x 120. Starting from m_GridPos rather than the current
  // position keeps repeated fills from drifting.
  grid->setPosition(gx::GxPoint(m_GridPos[index].x + size.width / 4, m_GridPos[index].y + size.height / 4));
  grid->setVisible(true);
}

void CSmUIDayTaskDlg::OnRewardGridClicked(gx::GxObject* sender) {
  auto* grid = dynamic_cast<gx::GxNode*>(sender);
  const int index = GetNameIndex(grid);
  if (index > 10) return;
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  ui->m_ItemTips.HideItemTips();
  // Reverses the binding in BuildDlg: grid_8 is item 2. Grids below 6 give a negative item, so a
  // press on them only hides the open tip.
  const int item = index - kFirstRewardGrid;
  if (item < 0 || item >= static_cast<int>(m_RewardItems.m_Items.size())) return;
  ShowRewardTip(m_RewardItems.m_Items[item], item);
}

void CSmUIDayTaskDlg::ShowRewardTip(const SGLItemInfo& item, int index) {
  CSmUIBase* ui = GetUI();
  gx::GxMenuItem* grid = index >= 0 && index < kRewardGrids ? m_pRewardGrid[index] : nullptr;
  if (ui == nullptr || grid == nullptr) return;
  // The tip is shown first so that the position set below is the last one applied. A grid at y 300
  // and a tip 200 high put the tip at y 200.
  ui->m_ItemTips.ShowItemTipAt(item, true, grid);
  // Beside the reward: at the grid's x, its middle at the grid's y.
  CSmUIItemTip& tip = ui->m_ItemTips.TipFor(item.m_Kind);
  const gx::GxPoint at = grid->getPosition();
  tip.setPosition(gx::GxPoint(at.x, at.y - tip.getContentSize().height / 2));
}

// Needs a non-empty m_CurTask, since front() on an empty list is undefined; each caller checks
// before calling.
void CSmUIDayTaskDlg::SendTaskRequest(uint16_t id) {
  SCC2GS_BaseTaskInfo request;
  request.m_TaskID = GetOfferTaskID(m_CurTask.front());
  request.m_ActionFlag = 1;
  request.m_Value = 0xFFFFFFFF;
  SendMsgClientToGameServer(id, request, false);
  RequestDayTask();
}

void CSmUIDayTaskDlg::OnLingQuClicked() {
  if (!m_CurTask.empty()) SendTaskRequest(NMSG_C_GS_AcceptTask);
}

void CSmUIDayTaskDlg::OnCloseClicked() { ShowDlg(false); }

void CSmUIDayTaskDlg::AskForCurrentTask(const char* format, int price, void (CSmUIDayTaskDlg::*onOk)()) {
  if (m_CurTask.empty()) return;
  // The callback runs when the player answers, by which time a server message may have emptied
  // m_CurTask, so the confirmed handlers check the list again. It captures this, so the dialog has
  // to be alive when it runs.
  ShowMsgBox(UTF8ToGB18030(Format(format, price)), true, [this, onOk] { (this->*onOk)(); });
}

void CSmUIDayTaskDlg::OnGiveUpClicked() {
  AskForCurrentTask("确实要放弃当前任务吗？", 0, &CSmUIDayTaskDlg::OnGiveUpConfirmed);
}

void CSmUIDayTaskDlg::OnGiveUpConfirmed() {
  if (!m_CurTask.empty()) SendTaskRequest(NMSG_C_GS_GiveUpTask);
}

void CSmUIDayTaskDlg::OnFinishCurrentClicked() {
  // The price quoted for one task is m_Int1; the question for all tasks uses m_Int2.
  AskForCurrentTask("确定花费%d元宝完成当前任务吗？", gFormulaPara_Orlyx.m_Int1,
                    &CSmUIDayTaskDlg::OnFinishCurrentConfirmed);
}

void CSmUIDayTaskDlg::OnFinishAllClicked() {
  AskForCurrentTask("确定花费%d元宝完成全部任务吗？", gFormulaPara_Orlyx.m_Int2,
                    &CSmUIDayTaskDlg::OnFinishAllConfirmed);
}

void CSmUIDayTaskDlg::OnFinishCurrentConfirmed() { FinishWithIngots(NMSG_C_GS_FinishTaskNow, kFinishCurrentIngots); }

void CSmUIDayTaskDlg::OnFinishAllConfirmed() { FinishWithIngots(NMSG_C_GS_FinishAllDayTasks, kFinishAllIngots); }

void CSmUIDayTaskDlg::FinishWithIngots(uint16_t id, int least) {
  if (m_CurTask.empty()) return;
  // A fixed least holding, not the price the question showed: the server
  // decides whether the ingots pay it.
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Missing player info counts as no ingots and is refused. Against a least of 5, a holding of 4
  // is refused and 5 passes.
  const long long ingots = player != nullptr ? player->GetPoint() : 0;
  if (ingots < least) {
    ShowMsgBox(UTF8ToGB18030("没有足够的元宝完成任务！"));
    return;
  }
  SendTaskRequest(id);
}
