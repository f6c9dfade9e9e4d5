/*
 * Fixes the wire layout of the fostering messages, where the order of the arguments, not of the
 * members, decides what travels first.
 */
#include "game/protocol/FosterRecords.h"

#include "game/protocol/WireFields.h"

void SCC2GS_RoleFosterAttr::Serialize(CSerializer& ar) { SerializeFields(ar, m_BuddyTableID, m_Mode); }

void S_GS_C_RoleFosterAttr::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Attributes);
  SerializeValue(ar, m_BuddyTableID);
}

void S_GS_C_RequestFosterConsume::Serialize(CSerializer& ar) { SerializeFields(ar, m_Costs); }
