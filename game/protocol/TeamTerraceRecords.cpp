/*
 * Sets the field order of the recruiting request, of one recruiting entry and of the answer that
 * carries a list of entries; both ends must agree on it.
 */
#include "game/protocol/TeamTerraceRecords.h"

#include "game/protocol/WireFields.h"

void SCC2CS_RequestTeamTerraceInfo_ZhaoMu::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_RequestKind, m_Byte2, m_Byte3, m_DungeonID);
}

void STeamTerrace_ZhaoRen::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ID, m_Short, m_Bytes1, m_strText1, m_strText2, m_Value1, m_Bytes3, m_Value2);
}

void SCS2CC_ReturnTeamTerraceInfo_ZhaoMu::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Byte);
  SerializeList<unsigned short>(ar, m_List);
}
