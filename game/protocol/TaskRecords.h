#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSerializer;

// The player's tasks: the whole list, one task, a task's progress, the daily
// counter, and the task actions of the NPC talk and daily-task dialogs.
constexpr uint16_t NMSG_GS_C_BaseTaskInfoList = 35352;
constexpr uint16_t NMSG_GS_C_UpdateTaskInfo = 35353;
constexpr uint16_t NMSG_GS_C_RemoveTask = 35354;
constexpr uint16_t NMSG_GS_C_DayTaskCount = 35372;
constexpr uint16_t NMSG_C_GS_AcceptTask = 30352;
constexpr uint16_t NMSG_C_GS_HandInTask = 30353;
constexpr uint16_t NMSG_C_GS_DayTaskList = 30369;
constexpr uint16_t NMSG_C_GS_FinishTaskNow = 30370;
constexpr uint16_t NMSG_C_GS_FinishAllDayTasks = 30371;
constexpr uint16_t NMSG_C_GS_GiveUpTask = 30372;

// Goal kinds 21 to 37 are counted goals: a required and a current count.
constexpr uint8_t kFirstCountedGoal = 21;
constexpr uint8_t kLastCountedGoal = 37;

// The text part of a task. The form selects what follows: 1 and 3 the full
// description, 2 the short one, anything else nothing.
struct SExeclBaseTaskInfo_ToC {
  void Clear() { *this = SExeclBaseTaskInfo_ToC(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Form = 0;
  std::string m_TaskName;
  std::string m_Description;
  std::string m_ThirdText;
  std::string m_OfferTalk;
  int m_ExpReward = 0;
  int m_SilverReward = 0;
  uint32_t m_ExtraValue = 0xFFFFFFFF;
  uint32_t m_TargetNpc = 0xFFFFFFFF;
  uint8_t m_PlaceForm = 255;  // 2: the goal lies in a mission scene
  uint32_t m_SceneNpc = 0xFFFFFFFF;
  uint32_t m_TaskScene = 0xFFFFFFFF;
  uint8_t m_ClosingByte = 255;
  std::string m_ShortText1;
  std::string m_ShortText2;
  uint32_t m_Kept1 = 0xFFFFFFFF;  // not on the wire
  uint32_t m_Kept2 = 0xFFFFFFFF;  // not on the wire
};

// The goal data of a task, chosen by its goal kind. Groups of values that
// travel together are kept column by column: m_Columns[c][i] is value c of
// group i.
struct STaskGoalData {
  uint8_t m_Lead = 0;  // the byte before the pairs of goal kinds 4, 5 and 6
  uint32_t m_Columns[4][5] = {};
  uint8_t m_Bytes[5] = {};  // the byte of each group of goal kinds 7, 8 and 13
  uint8_t m_RequiredCount = 0;
  uint8_t m_CurrentCount = 0;
};

// One task of the player.
struct SGLBaseTaskInfo {
  SGLBaseTaskInfo();
  // The defaults, the time now.
  void Clear() { *this = SGLBaseTaskInfo(); }
  void Serialize(CSerializer& ar);

  uint32_t m_TaskID = 0xFFFFFFFF;
  uint8_t m_State = 1;  // 1 can be accepted, 2 in progress, 3 failed, 4 completed, 5 can be handed in
  uint8_t m_Byte2 = 1;
  long long m_Time;  // seconds of the system clock
  uint8_t m_GoalKind = 0;
  uint32_t m_Value = 0xFFFFFFFF;
  SExeclBaseTaskInfo_ToC m_Desc;
  STaskGoalData m_Goal;
  uint32_t m_Kept = 0xFFFFFFFF;       // not on the wire
  std::vector<uint32_t> m_KeptList;  // not on the wire
};

// Form 0 a whole task, 1 its id, 2 its id and a byte; other forms nothing.
struct SGS2CC_BaseTaskInfo {
  void Serialize(CSerializer& ar);

  uint8_t m_Form = 255;
  SGLBaseTaskInfo m_Task;
  uint8_t m_Byte = 0;
};

// Reading replaces the tasks held before.
struct SGS2CCBaseTaskInfoList {
  void Serialize(CSerializer& ar);

  std::vector<SGS2CC_BaseTaskInfo> m_Tasks;
};

// The counts travel only for a counted goal kind.
struct SGS2CC_UpdateTaskInfo {
  void Serialize(CSerializer& ar);

  uint32_t m_TaskID = 0xFFFFFFFF;
  uint8_t m_State = 0;
  uint8_t m_GoalKind = 0;
  int m_RequiredCount = 0;
  int m_CurrentCount = 0;
};

struct SGS2CCDayTaskCount {
  void Serialize(CSerializer& ar);

  uint8_t m_DoneToday = 0;
  uint8_t m_DailyTotal = 0;
};

// A task action; the form selects the fields: 0 task id, action flag, NPC
// object id, 64-bit value, value; 1 NPC table id, NPC object id, task id,
// value, byte; 2 task id; 3 task id, byte.
struct SCC2GS_BaseTaskInfo {
  void Serialize(CSerializer& ar);

  uint8_t m_Form = 0;
  uint32_t m_TaskID = 0;
  uint8_t m_ActionFlag = 0;
  uint32_t m_NpcObjectID = 0;
  unsigned long long m_Value64 = 0;
  uint32_t m_Value = 0;
  uint32_t m_NpcTableID = 0;
  uint8_t m_Byte = 0;
};
