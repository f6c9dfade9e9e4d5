#include "game/protocol/MissionChapterRecords.h"

#include "game/protocol/WireFields.h"

void SGodMissionZhangInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ChapterID, m_State); }

void SGodTaskMissionStruct::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Value);
  SerializeList<uint32_t>(ar, m_Chapters);
}

const SGodMissionZhangInfo* SGodTaskMissionStruct::FindChapter(uint32_t chapterID) const {
  if (chapterID == 0xFFFFFFFF) {
    return nullptr;
  }
  for (const SGodMissionZhangInfo& chapter : m_Chapters) {
    if (chapter.m_ChapterID == chapterID) {
      return &chapter;
    }
  }
  return nullptr;
}

void SGS2CCJingYingItemSel::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ChapterID, m_MissionNumber, m_Open, m_Chapters);
}
