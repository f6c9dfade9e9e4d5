/*
 * Moves a scene copy request as three shorts, then three bytes.
 */
#include "game/protocol/SceneCopyRecords.h"

#include "game/protocol/WireFields.h"

void SSceneCopyRequest::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_MapID, m_Value2, m_Value3, m_Byte1, m_Byte2, m_Byte3);
}
