/*
 * Resets the end-of-battle records and moves them through an archive, the outer record carrying
 * the mission, arena and dead-war parts in every message whatever its kind.
 */
#include "game/battle/playback/BattleResultRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

// Assigning a fresh record brings back the declared defaults and empties the items.
void SGodMission_Result::Clear() { *this = SGodMission_Result(); }

void SGodMission_Result::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Exp, m_Coins, m_Value3, m_Cultivation, m_Stars);
  SerializeList<uint8_t>(ar, m_Items);
}

void SGodBattle_ResultGymkhana::Serialize(CSerializer& ar) { SerializeFields(ar, m_WarSoul, m_Stars); }

void SGodBattle_ResultDeadWar::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_StarsWon, m_StarsLit, m_Byte3, m_Byte4);
}

// The defaults are not all zero: the stage id returns to 0xFFFFFFFF and the arena stars to 1.
void SGodBattle_Result::Clear() { *this = SGodBattle_Result(); }

void SGodBattle_Result::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_Won, m_Mission, m_Arena, m_DeadWar, m_StageID, m_NoShow);
}
