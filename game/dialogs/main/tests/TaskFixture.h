#pragma once

// The task model's and the task dialogs' tests: tasks and offers built in
// the wire's records, a game layer that records the walks and map changes
// it is asked for, and a log of what the dialogs ask of the game layer and,
// when watched, of the UI root's top bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/TaskRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/GameLayerOps.h"

namespace tasktest {

using Log = std::vector<std::string>;

// The game layer: each walk and map change written to the log.
class CWalkingGame : public dialogkit::CWaitingGame {
 public:
  explicit CWalkingGame(Log& log) : m_rLog(log) {}
  void AutoWalkToNpc(int npc) override { m_rLog.push_back("walk " + std::to_string(npc)); }
  void ChangeMap(int mapId) override { m_rLog.push_back("change map " + std::to_string(mapId)); }

 private:
  Log& m_rLog;
};

// An accepted task: its id, state, goal kind, task NPC and (for goal kind 2)
// target NPC and scene, category and name (UTF-8).
struct STaskFields {
  uint32_t id = 1;
  uint8_t state = 2;
  uint8_t goal = 1;
  uint32_t npc = 10001;
  uint32_t targetNpc = 0xFFFFFFFF;
  uint32_t targetScene = 0xFFFFFFFF;
  uint8_t category = 1;
  std::string name = "任务";
};

inline SGS2CC_BaseTaskInfo Task(const STaskFields& fields) {
  SGS2CC_BaseTaskInfo record;
  record.m_Form = 0;
  SGLBaseTaskInfo& task = record.m_Task;
  task.m_TaskID = fields.id;
  task.m_State = fields.state;
  task.m_GoalKind = fields.goal;
  task.m_Desc.m_Form = 1;
  task.m_Desc.m_TaskName = UTF8ToGB18030(fields.name);
  task.m_Desc.m_TargetNpc = fields.npc;
  task.m_Desc.m_PlaceForm = fields.goal;
  task.m_Desc.m_SceneNpc = fields.targetNpc;
  task.m_Desc.m_TaskScene = fields.targetScene;
  task.m_Desc.m_ClosingByte = fields.category;
  return record;
}

// A task offer (kind 2) of the id and state at the task NPC.
inline SNpcTakeInfo Offer(uint32_t id, uint8_t state, uint32_t npc, uint8_t goal = 1) {
  SNpcTakeInfo offer;
  offer.m_Kind = 2;
  offer.m_Values[0] = id;
  offer.m_Values[1] = state;
  offer.m_TaskInfo.m_Form = 1;
  offer.m_TaskInfo.m_TargetNpc = npc;
  offer.m_TaskInfo.m_PlaceForm = goal;
  return offer;
}

inline SGS2CCBaseTaskInfoList List(std::vector<SGS2CC_BaseTaskInfo> tasks) {
  SGS2CCBaseTaskInfoList list;
  list.m_Tasks = std::move(tasks);
  return list;
}

inline SGS2CC_UpdateTaskInfo Update(uint32_t id, uint8_t state, uint8_t goal = 1, int required = 0, int current = 0) {
  SGS2CC_UpdateTaskInfo update;
  update.m_TaskID = id;
  update.m_State = state;
  update.m_GoalKind = goal;
  update.m_RequiredCount = required;
  update.m_CurrentCount = current;
  return update;
}

// Installs the log-writing hooks and the game layer; puts all back after.
class CTaskHooks {
 public:
  CTaskHooks() {
    SetGameLayerOps(&m_Game);
  }
  ~CTaskHooks() {
    m_pBoxWatch.reset();
    SetGameLayerOps(nullptr);
  }
  CTaskHooks(const CTaskHooks&) = delete;
  CTaskHooks& operator=(const CTaskHooks&) = delete;

  void Add(const std::string& line) { m_Log.push_back(line); }
  // The UI root's top bar in the log from now on; the root outlives the hooks.
  void WatchTopBar(const TempFolder& folder, CSmUIBase& ui) {
    m_pBarWatch = std::make_unique<dialogkit::CTopBarWatch>(folder, ui, [this](const std::string& line) { Add(line); });
  }
  // The UI root's message box in the log from now on, "question <text>" or
  // "message <text>"; the root outlives the hooks.
  void WatchMessageBox(const TempFolder& folder, CSmUIBase& ui) {
    m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(
        folder, ui, [this](const std::string& text, bool okCancel) { Add((okCancel ? "question " : "message ") + text); });
  }
  // Presses OK on the question the box shows; hides the box without an
  // answer.
  void AnswerOk() { ASSERT_TRUE(m_pBoxWatch && m_pBoxWatch->Ok()); }
  void HideMessageBox() { m_pBoxWatch->Hide(); }

  // What the dialogs send to the game server while the action runs (count
  // messages awaited).
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    EXPECT_TRUE(recorder.IsConnected());
    action();
    return recorder.WaitSent(count);
  }

  Log m_Log;
  CWalkingGame m_Game{m_Log};
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBarWatch;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;
};

// The scene's view of the own player's record.
class COwnPlayer : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

}  // namespace tasktest
