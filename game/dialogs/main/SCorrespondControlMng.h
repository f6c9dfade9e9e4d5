#pragma once

#include "game/protocol/StoryRecords.h"
#include "gx/scene/GxNode.h"

#include <cstdint>
#include <list>
#include <map>

// The one place where tutorial tasks and story dialogues wait until the
// screen is free. Tasks wait in a fixed priority order (by their order key),
// story dialogues in arrival order; a timer every 0.1 s starts at most one
// of them. The node only serves as the timer's target and is never added to
// the scene graph. It asks the UI root's dialogs whether the screen is free
// and hands dialogues to the root's story dialogue, tasks to its guide;
// without a root nothing holds them back and what it takes runs nowhere. Main
// thread only.
class SCorrespondControlMng : public gx::GxNode {
 public:
  // A tutorial type that names none.
  static constexpr uint8_t kNoType = 255;

  SCorrespondControlMng();

  // The priority of a type: a smaller key runs first; every type from 46 on
  // shares key 46, so only the latest of them waits.
  static uint8_t GetTaskOrderKey(uint8_t type);

  // OnTimer every 0.1 s for the rest of the process; nothing without the
  // director's scheduler.
  void StartTimer();
  // 37111: the type waits under its order key, replacing the task there.
  void AddNewHandTaskByType(uint8_t type);
  // 35368: the dialogue waits behind those before it.
  void AddGutTalk(const SExcelGutTalkTableListInfo& talk);
  // The battle screen is up, or a task or a story dialogue waits.
  bool IsWaitOtherTask();
  void SetStoryBusy(bool busy) { m_bStoryBusy = busy ? 1 : 0; }
  void SetNewHandRunning(bool running) { m_bNewHandRunning = running ? 1 : 0; }
  bool IsStoryBusy() const { return m_bStoryBusy != 0; }
  bool IsNewHandRunning() const { return m_bNewHandRunning != 0; }

  // Starts at most one waiting thing when the screen is free.
  void OnTimer(float dt);

  // Drops every waiting task and dialogue and clears both flags.
  void Reset();

  const std::map<uint8_t, uint8_t>& GetTasks() const { return m_CurNewHandTaskMap; }
  const std::list<SExcelGutTalkTableListInfo>& GetGutTalks() const { return m_curGutTalkTableList; }
  // Takes the first waiting dialogue, as the mission scene and the battle
  // presentation do for theirs; false when none waits.
  bool TakeFirstGutTalk(SExcelGutTalkTableListInfo& out);

 private:
  // Removes and runs the task under key.
  void RunTask(std::map<uint8_t, uint8_t>::iterator task);

  std::map<uint8_t, uint8_t> m_CurNewHandTaskMap;
  std::list<SExcelGutTalkTableListInfo> m_curGutTalkTableList;
  int32_t m_bStoryBusy = 0;
  int32_t m_bNewHandRunning = 0;
};

// The one manager, living for the whole process.
SCorrespondControlMng& GetCorrespondControlMng();
