#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmNpc;

// The player's tasks, as the game server fills them: the accepted tasks
// (unique by id, in arrival order) and the offers that can be accepted now.
// It has no layout and stays hidden; the scene asks it for the NPC signs,
// the main screen for the task to walk to and its caption, the day-task
// dialog for a task's progress. While shown it keeps the three traced tasks.
class CSmUITask : public CSmUIXMLBase {
 public:
  static constexpr int kTraceSlots = 3;

  CSmUITask();
  ~CSmUITask() override;

  // Sets the trace mode to 1.
  bool BuildDlg();
  // 1 traces the accepted tasks, 2 the offers, other values nothing.
  void SetTraceMode(int mode);
  // A show refreshes the trace.
  void setVisible(bool visible) override;

  SGS2CC_BaseTaskInfo* FindTask(int taskId);
  // Overwrites the task of the same id in place, or appends the record and
  // redraws the main screen's task button.
  void AddOrUpdateTask(const SGS2CC_BaseTaskInfo& record);
  // Erases the first task of the id; false when none is held.
  bool RemoveTask(int taskId);

  void OnTaskList(const SGS2CCBaseTaskInfoList& list);
  void OnTaskUpdate(const SGS2CC_UpdateTaskInfo& update);
  void OnTaskRemoved(const SGS2CC_BaseTaskInfo& record);
  void OnAcceptableTasks(const SGS2CCanAcceptTask& offers);

  // The NPC, by its attribute row on the current scene's map, offers a task
  // (sign 1), or takes one back (sign 2). False without a scene or NPC.
  bool HasAcceptableTaskAt(CSmNpc* npc) const;
  bool HasHandInTaskAt(CSmNpc* npc) const;

  // Walks to the current task's NPC, else to the first offer's.
  void GoToCurrentTask();
  // The current task's name (GBK) while it walks to a target scene; else
  // "提交任务".
  std::string GetCurrentTaskText() const;
  // The current task walks to a stage (target scene 101 or more).
  bool IsCurrentTaskInStage() const;

  const std::list<SGS2CC_BaseTaskInfo>& GetTaskList() const { return m_TaskList; }
  const std::list<SNpcTakeInfo>& GetAcceptList() const { return m_CanAcceptList; }
  int GetTraceMode() const { return m_nTraceMode; }
  int GetTraceTaskID(int slot) const { return m_TraceTaskID[slot]; }
  int GetTraceNpc(int slot) const { return m_TraceNpc[slot]; }
  int GetTraceScene(int slot) const { return m_TraceScene[slot]; }

 private:
  void RefreshTrace();
  // The first accepted task that is not completed and not of category 3.
  const SGLBaseTaskInfo* GetCurrentTask() const;

  int m_TraceTaskID[kTraceSlots];
  int m_TraceNpc[kTraceSlots];
  int m_TraceScene[kTraceSlots];
  int m_nTraceMode = 0;
  std::list<SGS2CC_BaseTaskInfo> m_TaskList;
  std::list<SNpcTakeInfo> m_CanAcceptList;
};

// The task model built by the root; null before and after it.
CSmUITask* GetUITask();
// The name of a task state (GBK); "" for an unknown state.
std::string GetTaskStateName(unsigned char state);
// An offer's task id and state.
inline uint32_t GetOfferTaskID(const SNpcTakeInfo& offer) { return offer.m_Values[0]; }
inline uint8_t GetOfferState(const SNpcTakeInfo& offer) { return static_cast<uint8_t>(offer.m_Values[1] & 0xFF); }
