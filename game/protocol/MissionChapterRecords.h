#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/ItemRecords.h"

// Mission chapters with their states and missions, and the elite selection
// the server opens.
constexpr uint16_t NMSG_GS_C_GodMissionList = 35217;
constexpr uint16_t NMSG_GS_C_JingYingItemSel = 35377;

// One mission of a chapter. The stars travel first; reading starts from a
// cleared record.
struct SGodMissionInfo {
  static constexpr uint8_t kLockedStars = 255;
  void Clear() { *this = SGodMissionInfo(); }
  void Serialize(CSerializer& ar);
  bool IsLock() const { return m_Stars == kLockedStars; }
  // Won with three stars: the mission may be swept.
  bool IsCanFastDo() const { return m_Stars == 3; }
  bool IsCanFreeEnter() const { return m_RunsToday < m_FreeRuns; }

  uint32_t m_MissionID = 0xFFFFFFFF;
  std::string m_Name;
  std::string m_HeadPicture;
  uint8_t m_Stars = 0;  // 0 to 3
  uint8_t m_Level = 0;
  uint16_t m_RunsToday = 0;
  uint16_t m_FreeRuns = 0;
  std::vector<SGLItemInfo> m_Drops;  // count as a `ushort`
  uint32_t m_Value1 = 0;
  uint32_t m_Value2 = 0;
};

// The missions of one chapter, in display order.
struct SGodMissionListStruct {
  void Serialize(CSerializer& ar);

  uint32_t m_ChapterID = 0;
  std::vector<SGodMissionInfo> m_Missions;  // count as a `ulong`
};

struct SGodMissionZhangInfo {
  void Serialize(CSerializer& ar);

  uint32_t m_ChapterID = 0xFFFFFFFF;
  uint8_t m_State = 0;  // 0: the chapter is not open
};

struct SGodTaskMissionStruct {
  void Clear() {
    m_Value = 0xFFFFFFFF;
    m_Chapters.clear();
  }
  void Serialize(CSerializer& ar);
  // The first chapter with `chapterID`; null for none and for all bits set.
  const SGodMissionZhangInfo* GetZhangInfo(uint32_t chapterID) const;

  uint32_t m_Value = 0;
  std::vector<SGodMissionZhangInfo> m_Chapters;
};

struct SGS2CCJingYingItemSel {
  void Serialize(CSerializer& ar);

  uint32_t m_ChapterID = 0xFFFFFFFF;      // all bits set: the selection's own choice
  uint32_t m_MissionNumber = 0xFFFFFFFF;  // counted from 1
  uint8_t m_Open = 0;                     // 0: the elite stage is not open
  SGodTaskMissionStruct m_Chapters;
};
