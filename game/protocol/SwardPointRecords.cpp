/*
 * Serialises the lottery state: six fixed fields, the counted list of points, then four values and
 * a closing one.
 */
#include "game/protocol/SwardPointRecords.h"

#include "game/protocol/WireFields.h"

void SSwardPointInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Value, m_Byte); }

void SActiveSwardPointInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value1, m_nDrawCount, m_nBoardPos, m_nActivePoint, m_Byte1, m_Byte2);
  SerializeList<uint8_t>(ar, m_Points);
  SerializeFields(ar, m_Values, m_Value5);
}
