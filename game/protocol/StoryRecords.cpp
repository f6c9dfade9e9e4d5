/*
 * Serialises message boxes, guide steps and story talks, with the fields in the order they are
 * passed.
 */
#include "game/protocol/StoryRecords.h"

#include "game/protocol/WireFields.h"

void SSToCMessageBox::Serialize(CSerializer& ar) { SerializeValue(ar, m_Text); }

void SSToCNewGutStep::Serialize(CSerializer& ar) { SerializeValue(ar, m_Step); }

void SCToSNewGutStepGoNext::Serialize(CSerializer& ar) { SerializeValue(ar, m_Step); }

void SExcelGutTalkTable::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_LineID, m_SpeakerKind, m_Side, m_HeadPicture, m_SpeakerName, m_TalkText, m_Value);
}

void SExcelGutTalkTableListInfo::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Byte);
  // Reading a list appends to it, so the lines of an earlier talk would otherwise stay in front.
  if (!ar.IsStoring()) m_Lines.clear();
  SerializeList<uint8_t>(ar, m_Lines);
}

void S_C_GS_GutTalkRt::Serialize(CSerializer& ar) { SerializeValue(ar, m_TalkID); }
