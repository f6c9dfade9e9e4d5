#include "game/protocol/FosterRecords.h"

#include "game/protocol/RecordFields.h"

void SCC2GS_RoleFosterAttr::Serialize(CSerializer& ar) { SerializeInOrder(ar, m_BuddyTableID, m_Mode); }

void S_GS_C_RoleFosterAttr::Serialize(CSerializer& ar) {
  SerializeArray(ar, m_Attributes);
  SerializeValue(ar, m_BuddyTableID);
}

void S_GS_C_RequestFosterConsume::Serialize(CSerializer& ar) { SerializeArray(ar, m_Costs); }
