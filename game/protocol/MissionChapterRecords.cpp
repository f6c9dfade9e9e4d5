/*
 * The records nest: the elite selection holds a chapter list and a chapter's mission list holds
 * missions, each passing its own fields on in wire order.
 */
#include "game/protocol/MissionChapterRecords.h"

#include "game/protocol/WireFields.h"

void SGodMissionInfo::Serialize(CSerializer& ar) {
  // Storing must skip this, or it would wipe the mission about to be written.
  if (ar.IsLoading()) {
    Clear();
  }
  SerializeFields(ar, m_Stars, m_MissionID, m_Name, m_HeadPicture, m_Level, m_RunsToday, m_FreeRuns);
  SerializeList<uint16_t>(ar, m_Drops);
  SerializeFields(ar, m_Value1, m_Value2);
}

void SGodMissionListStruct::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_ChapterID);
  SerializeList<uint32_t>(ar, m_Missions);
}

void SGodMissionZhangInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ChapterID, m_State); }

void SGodTaskMissionStruct::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Value);
  SerializeList<uint32_t>(ar, m_Chapters);
}

const SGodMissionZhangInfo* SGodTaskMissionStruct::GetZhangInfo(uint32_t chapterID) const {
  // This is also the default id of an entry, so without the check a search for no chapter could
  // return an unfilled one.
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
