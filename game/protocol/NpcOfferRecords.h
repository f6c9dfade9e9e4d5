#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/TaskRecords.h"

// What an NPC offers: the offers of the NPC the player talks to (35358), the
// NPC whose mission chapter opens the elite (35369), activity (35370), team
// expedition (35373) and big-hero (35374) selections, and the tasks the player
// can accept (35367) or the daily tasks (35371).
constexpr uint16_t NMSG_GS_C_NpcInfo = 35358;
constexpr uint16_t NMSG_GS_C_CanAcceptTask = 35367;
constexpr uint16_t NMSG_GS_C_NpcJingYing = 35369;
constexpr uint16_t NMSG_GS_C_NpcActivity = 35370;
constexpr uint16_t NMSG_GS_C_DayTasks = 35371;
constexpr uint16_t NMSG_GS_C_NpcTeamExpedition = 35373;
constexpr uint16_t NMSG_GS_C_NpcBigHero = 35374;

// One thing an NPC offers: a kind byte, then that kind's data. Kinds 2 (a
// task), 3 (a talk line) and 4 (a mission chapter) fill the description, the
// text and the chapter; every kind puts its numbers into six shared 32-bit
// values. A number narrower than 32 bits fills the low bytes of its value and
// leaves the others as they were (kind 11's byte is byte 2 of the first).
struct SNpcTakeInfo {
  static constexpr int kSharedCount = 6;
  static constexpr uint32_t kDefaultValues[kSharedCount] = {0, 0xFFFFFFFF, 1, 0, 0, 0};
  SNpcTakeInfo() { Clear(); }
  // Leaves the mission chapter as it is.
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  SExeclBaseTaskInfo_ToC m_TaskInfo;
  std::string m_Text;
  SGodTaskMissionStruct m_Mission;
  uint32_t m_Values[kSharedCount];
};

// Reading replaces the offers held before (here and in SGS2CCNpcInfo).
struct SGS2CCanAcceptTask {
  void Serialize(CSerializer& ar);

  std::vector<SNpcTakeInfo> m_Offers;
};

struct SGS2CCNpcInfo {
  static constexpr uint8_t kMissionOffer = 4;
  void Serialize(CSerializer& ar);
  // The chapter of the first mission-chapter offer (kind 4), or null.
  const SGodTaskMissionStruct* GetFirstMission() const;

  uint32_t m_NpcObjectID = 0xFFFFFFFF;
  bool m_bFlag = false;  // handed to the activity mission selection (35370)
  std::vector<SNpcTakeInfo> m_Offers;
  uint32_t m_Kept[3] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};  // not on the wire
};
