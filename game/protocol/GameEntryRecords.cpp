/*
 * Sets the wire layout of the first game-server requests: each Serialize passes its members in the
 * order they travel.
 */
#include "game/protocol/GameEntryRecords.h"

#include "game/protocol/WireFields.h"

void S_C_GS_ClientInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_strDeviceID, m_strIP, m_strMac); }

void S_C_GS_EnterGame::Serialize(CSerializer& ar) { SerializeFields(ar, m_Flag, m_ValueA, m_ValueB, m_Guid); }

void SCC2GS_ApplyPlayerInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_PlayerID); }
