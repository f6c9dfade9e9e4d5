/*
 * Reads or writes the activity command through one shared field order: header, request fields,
 * then the counted activities.
 */
#include "game/protocol/ActivityInfoRecords.h"

#include "game/protocol/WireFields.h"

void SGetActivityInfoCmd::SActivityInfo::Serialize(CSerializer& ar) {
  // The argument order is the wire order, so moving a field changes the format in both directions.
  SerializeFields(ar, m_ActivityID, m_ConditionKind, m_Value2, m_Value3, m_UsedCount, m_TotalCount, m_bFlag,
                   m_ConditionText);
  SerializeFields(ar, m_Values8To10);
  SerializeFields(ar, m_Title, m_Text, m_StartTime, m_EndTime, m_Text5, m_ConditionText2, m_RewardText);
}

void SGetActivityInfoCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeFields(ar, m_FirstInt, m_SecondInt, m_ThirdInt, m_Flag);
  SerializeCountedList(ar, m_nActivityCount, m_Activities);
}
