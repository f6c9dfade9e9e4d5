#pragma once

#include <cstdint>
#include <vector>

class CSerializer;

// Mission chapters with their states, and the elite selection the server opens.
constexpr uint16_t NMSG_GS_C_JingYingItemSel = 35377;

struct SGodMissionZhangInfo {
  void Serialize(CSerializer& ar);

  uint32_t m_ChapterID = 0xFFFFFFFF;
  uint8_t m_State = 0;  // 0: the chapter is not open
};

struct SGodTaskMissionStruct {
  void Serialize(CSerializer& ar);
  // The first chapter with `chapterID`; null for none and for all bits set.
  const SGodMissionZhangInfo* FindChapter(uint32_t chapterID) const;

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
