/*
 * Carries the arena log as the command header, the show flag and then the events, whose count is
 * kept in its own member.
 */
#include "game/protocol/EventLogRecords.h"

#include "game/protocol/WireFields.h"

void SPlayerEventLogCmd::SPlayerEventLogInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_AttackerID, m_OpponentName, m_Text, m_Value3, m_RankOnAttack, m_RankOnDefence, m_Result,
                   m_Value7, m_Value8);
}

void SPlayerEventLogCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeValue(ar, m_ShowFlag);
  SerializeCountedList(ar, m_nEventCount, m_Events);
}
