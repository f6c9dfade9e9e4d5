#include "game/protocol/CookPillRecords.h"

#include "game/protocol/RecordFields.h"

void SCookPillCmd::SCaptureTargetInfo::Serialize(CSerializer& ar) {
  SerializeArray(ar, m_Values);
  SerializeInOrder(ar, m_Text, m_Flag1, m_Flag2);
}

void SCookPillCmd::Serialize(CSerializer& ar) {
  SerializeInOrder(ar, m_Command, m_ID, m_Text1, m_ByteValue, m_ShortValue);
  SerializeArray(ar, m_Values1To5);
  SerializeInOrder(ar, m_Text2, m_Text3, m_bFlag, m_Value6, m_Value7);
  SerializeArray(ar, m_Values8To18);
  SerializeCountedList(ar, m_nTargetCount, m_Targets);
}

void SGetCookPillSystemVariableCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeArray(ar, m_Values);
}

void S5XingDanCmd::Serialize(CSerializer& ar) {
  SerializeInOrder(ar, m_Command, m_ID, m_Kind);
  if (m_Command != 2 || m_Kind != 0) {
    SerializeValue(ar, m_Result);
    SerializeArray(ar, m_ElementValues);
  }
}
