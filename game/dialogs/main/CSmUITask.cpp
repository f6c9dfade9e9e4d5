/*
 * Keeps the accepted tasks and the acceptable offers in two lists and answers questions about
 * them. The On... handlers change the lists first and then refresh what depends on them, such as
 * the NPC signs and the traced slots. The walk, the caption and the stage test all start from the
 * same current task, so they agree with each other. The constructor registers the object that
 * GetUITask returns.
 */
#include "game/dialogs/main/CSmUITask.h"

#include <algorithm>

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUIDayTaskDlg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/SoundPlaying.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

CSmUITask* g_pUITask = nullptr;

constexpr uint8_t kStateInProgress = 2;
constexpr uint8_t kStateCompleted = 4;
constexpr uint8_t kStateCanHandIn = 5;
// Goal kind 2 walks to a target NPC in a target scene.
constexpr uint8_t kGoalTargetNpc = 2;
constexpr uint8_t kUntracedCategory = 3;
constexpr int kFirstStageScene = 101;
constexpr int kCompletedSound = 17;

// Decides which NPC a task leads to: true means the scene NPC in the task's scene, false the
// target NPC. A task of goal kind 2 turns false as soon as its state leaves 2, for example at 5,
// when it can be handed in.
bool WalksToTarget(const SGLBaseTaskInfo& task) {
  return task.m_State == kStateInProgress && task.m_GoalKind == kGoalTargetNpc;
}

void WalkToNpc(uint32_t unionId) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->AutoWalkToNpc(static_cast<int>(unionId));
}

void UpdateSceneSigns() {
  if (CSmScene* scene = GetScene()) scene->UpdateAllNpcTaskSigns();
}

// The union id of an NPC by its attribute row on the current scene's map.
bool NpcUnionIdOnMap(const CSmNpc* npc, uint32_t& unionId) {
  // The id combines map and attribute row, so the same row on another map does not match a task's
  // NPC.
  const CSmScene* scene = GetScene();
  if (npc == nullptr || scene == nullptr) return false;
  unionId = MakeMapNPCUnionID(scene->GetSceneID().m_MapID, npc->GetAttrExcelID());
  return true;
}

}  // namespace

CSmUITask* GetUITask() { return g_pUITask; }

std::string GetTaskStateName(unsigned char state) {
  static const char* const kNames[] = {"可接", "进行中", "失败", "已完成", "可交付"};
  // States count from 1 and the array from 0: state 5 reads kNames[4], while 0 and 6 give an empty
  // string.
  if (state < 1 || state > 5) return "";
  return UTF8ToGB18030(kNames[state - 1]);
}

CSmUITask::CSmUITask() {
  std::fill(std::begin(m_TraceTaskID), std::end(m_TraceTaskID), -1);
  std::fill(std::begin(m_TraceNpc), std::end(m_TraceNpc), -1);
  std::fill(std::begin(m_TraceScene), std::end(m_TraceScene), -1);
  SetTouchEnable(true);
  g_pUITask = this;
}

CSmUITask::~CSmUITask() {
  // Only the registered object clears the pointer, so destroying an older one leaves a newer
  // registration in place.
  if (g_pUITask == this) g_pUITask = nullptr;
}

bool CSmUITask::BuildDlg() {
  SetTraceMode(1);
  return true;
}

void CSmUITask::SetTraceMode(int mode) {
  m_nTraceMode = mode;
  // Other modes leave the slots as they are until the next refresh while shown, which then empties
  // them.
  if (mode == 1 || mode == 2) RefreshTrace();
}

void CSmUITask::setVisible(bool visible) {
  // The base call comes first because RefreshTrace returns at once while the dialog is hidden.
  CSmUIXMLBase::setVisible(visible);
  if (visible) RefreshTrace();
}

SGS2CC_BaseTaskInfo* CSmUITask::FindTask(int taskId) {
  for (SGS2CC_BaseTaskInfo& record : m_TaskList) {
    if (static_cast<int>(record.m_Task.m_TaskID) == taskId) return &record;
  }
  return nullptr;
}

void CSmUITask::AddOrUpdateTask(const SGS2CC_BaseTaskInfo& record) {
  // Overwriting in place keeps the task's position, which decides the current task and the slot
  // order.
  if (SGS2CC_BaseTaskInfo* held = FindTask(static_cast<int>(record.m_Task.m_TaskID))) {
    *held = record;
    return;
  }
  m_TaskList.push_back(record);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.RefreshTaskButton();
}

bool CSmUITask::RemoveTask(int taskId) {
  const auto it = std::find_if(m_TaskList.begin(), m_TaskList.end(), [taskId](const SGS2CC_BaseTaskInfo& record) {
    return static_cast<int>(record.m_Task.m_TaskID) == taskId;
  });
  if (it == m_TaskList.end()) return false;
  m_TaskList.erase(it);
  return true;
}

void CSmUITask::OnTaskList(const SGS2CCBaseTaskInfoList& list) {
  for (const SGS2CC_BaseTaskInfo& record : list.m_Tasks) AddOrUpdateTask(record);
  RefreshTrace();
}

void CSmUITask::OnTaskUpdate(const SGS2CC_UpdateTaskInfo& update) {
  SGS2CC_BaseTaskInfo* record = FindTask(static_cast<int>(update.m_TaskID));
  // An update for a task not held ends here, so the day-task dialog does not hear of it either.
  if (record == nullptr) return;
  SGLBaseTaskInfo& task = record->m_Task;
  task.m_State = update.m_State;
  // The counts travel only for counted goals; other updates clear them.
  task.m_Goal.m_RequiredCount = static_cast<uint8_t>(update.m_RequiredCount);
  task.m_Goal.m_CurrentCount = static_cast<uint8_t>(update.m_CurrentCount);
  // Runs after the record is written, since the signs and slots are derived from the stored state.
  UpdateSceneSigns();
  RefreshTrace();
  if (CSmUIDayTaskDlg* dayTasks = GetUIDayTaskDlg()) dayTasks->OnTaskUpdate(update);
  if (update.m_State == kStateCompleted) PlayUISound(kCompletedSound);
}

void CSmUITask::OnTaskRemoved(const SGS2CC_BaseTaskInfo& record) {
  if (!RemoveTask(static_cast<int>(record.m_Task.m_TaskID))) return;
  // A handed-in task leaves its NPC's sign and the task button with it.
  UpdateSceneSigns();
  RefreshTrace();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.RefreshTaskButton();
}

void CSmUITask::OnAcceptableTasks(const SGS2CCanAcceptTask& offers) {
  // Replaces all earlier offers, unlike OnTaskList, which merges; an empty message clears them.
  m_CanAcceptList.assign(offers.m_Offers.begin(), offers.m_Offers.end());
  UpdateSceneSigns();
  RefreshTrace();
}

bool CSmUITask::HasAcceptableTaskAt(CSmNpc* npc) const {
  uint32_t unionId = 0;
  if (!NpcUnionIdOnMap(npc, unionId)) return false;
  return std::any_of(m_CanAcceptList.begin(), m_CanAcceptList.end(),
                     [unionId](const SNpcTakeInfo& offer) { return offer.m_TaskInfo.m_TargetNpc == unionId; });
}

bool CSmUITask::HasHandInTaskAt(CSmNpc* npc) const {
  uint32_t unionId = 0;
  if (!NpcUnionIdOnMap(npc, unionId)) return false;
  return std::any_of(m_TaskList.begin(), m_TaskList.end(), [unionId](const SGS2CC_BaseTaskInfo& record) {
    return record.m_Task.m_Desc.m_TargetNpc == unionId && record.m_Task.m_State == kStateCanHandIn;
  });
}

void CSmUITask::RefreshTrace() {
  // While hidden the slots keep old values; setVisible(true) brings them up to date.
  if (!isVisible()) return;
  int filled = 0;
  if (m_nTraceMode == 1) {
    for (const SGS2CC_BaseTaskInfo& record : m_TaskList) {
      if (filled == kTraceSlots) break;
      const SGLBaseTaskInfo& task = record.m_Task;
      // Completed tasks use no slot: states 2, 4, 5, 2 fill the three slots with the first, third
      // and fourth task. Category 3 is traced here, although GetCurrentTask passes over it.
      if (task.m_State == kStateCompleted) continue;
      const bool target = WalksToTarget(task);
      m_TraceTaskID[filled] = static_cast<int>(task.m_TaskID);
      // The scene slot is set only together with the scene NPC; -1 means that no scene belongs to
      // the walk.
      m_TraceNpc[filled] = static_cast<int>(target ? task.m_Desc.m_SceneNpc : task.m_Desc.m_TargetNpc);
      m_TraceScene[filled] = target ? static_cast<int>(task.m_Desc.m_TaskScene) : -1;
      ++filled;
    }
  } else if (m_nTraceMode == 2) {
    for (const SNpcTakeInfo& offer : m_CanAcceptList) {
      if (filled == kTraceSlots) break;
      m_TraceTaskID[filled] = static_cast<int>(GetOfferTaskID(offer));
      m_TraceNpc[filled] = static_cast<int>(offer.m_TaskInfo.m_TargetNpc);
      m_TraceScene[filled] = -1;
      ++filled;
    }
  }
  // Clears what a longer list left behind: with one task traced, slots 1 and 2 become -1.
  for (int slot = filled; slot < kTraceSlots; ++slot) {
    m_TraceTaskID[slot] = m_TraceNpc[slot] = m_TraceScene[slot] = -1;
  }
}

const SGLBaseTaskInfo* CSmUITask::GetCurrentTask() const {
  for (const SGS2CC_BaseTaskInfo& record : m_TaskList) {
    const SGLBaseTaskInfo& task = record.m_Task;
    // The pointer leads into the list node and stays valid while other tasks are added or removed,
    // but not once this task is erased.
    if (task.m_State != kStateCompleted && task.m_Desc.m_ClosingByte != kUntracedCategory) return &task;
  }
  return nullptr;
}

void CSmUITask::GoToCurrentTask() {
  CSmUIBase* ui = GetUI();
  // Reset first, so that a scene from an earlier walk does not remain when this one leads to a
  // target NPC or an offer.
  if (ui != nullptr) ui->m_UIMissionSelDlg.SetNowTaskSceneID(CSmUIMissionSelDlg::kNoID);
  if (const SGLBaseTaskInfo* task = GetCurrentTask()) {
    if (WalksToTarget(*task)) {
      if (ui != nullptr) ui->m_UIMissionSelDlg.SetNowTaskSceneID(task->m_Desc.m_TaskScene);
      WalkToNpc(task->m_Desc.m_SceneNpc);
    } else {
      WalkToNpc(task->m_Desc.m_TargetNpc);
    }
    return;
  }
  // Reached only without a current task; holding nothing but completed or category 3 tasks counts
  // as that.
  if (!m_CanAcceptList.empty()) WalkToNpc(m_CanAcceptList.front().m_TaskInfo.m_TargetNpc);
}

std::string CSmUITask::GetCurrentTaskText() const {
  const SGLBaseTaskInfo* task = GetCurrentTask();
  if (task != nullptr && WalksToTarget(*task)) return task->m_Desc.m_TaskName;
  return UTF8ToGB18030("提交任务");
}

bool CSmUITask::IsCurrentTaskInStage() const {
  const SGLBaseTaskInfo* task = GetCurrentTask();
  // Scene 101 counts as a stage, 100 does not; a task ready to hand in never does, because
  // WalksToTarget is false for it.
  return task != nullptr && WalksToTarget(*task) && static_cast<int>(task->m_Desc.m_TaskScene) >= kFirstStageScene;
}
