/*
 * Serializes the pill commands and their replies as fixed field sequences, except for a counted
 * target list and a five-element reply that may end early.
 */
#include "game/protocol/CookPillRecords.h"

#include "game/protocol/WireFields.h"

void SCookPillCmd::SCaptureTargetInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Values);
  SerializeFields(ar, m_Text, m_Flag1, m_Flag2);
}

void SCookPillCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Command, m_ID, m_Text1, m_ByteValue, m_ShortValue);
  SerializeFields(ar, m_Values1To5);
  SerializeFields(ar, m_Text2, m_Text3, m_bFlag, m_Value6, m_Value7);
  SerializeFields(ar, m_Values8To18);
  SerializeCountedList(ar, m_nTargetCount, m_Targets);
}

void SGetCookPillSystemVariableCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeFields(ar, m_Values);
}

void S5XingDanCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Command, m_ID, m_Kind);
  // Command 2 with kind 1 still carries the result; command 2 with kind 0 ends here, and reading
  // then leaves m_Result and the element values unchanged.
  if (m_Command != 2 || m_Kind != 0) {
    SerializeValue(ar, m_Result);
    SerializeFields(ar, m_ElementValues);
  }
}
