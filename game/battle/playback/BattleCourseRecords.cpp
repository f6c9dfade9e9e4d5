/*
 * Resets and serializes the nested records of a battle's course, from the whole battle down to one
 * target of one action. One Serialize serves both directions, so the order of calls in it is the
 * wire layout. Containers are emptied before reading, so a reused record keeps nothing of an
 * earlier battle.
 */
#include "game/battle/playback/BattleCourseRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

void SGodBattle_AttackSyncInfo::Clear() {
  m_Slot = 255;
  m_Byte2 = 255;
  m_PresentID = 0xFFFFFFFF;
  m_Flags.Init(3);
}

void SGodBattle_AttackSyncInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Slot, m_Byte2, m_PresentID, m_Flags); }

void SGodBattle_BeHitSyncInfo::Clear() {
  m_Slot = 255;
  m_Byte2 = 255;
  m_Damage = 0;
  m_Flags.Init(5);
}

void SGodBattle_BeHitSyncInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Slot, m_Byte2, m_Damage, m_Flags); }

void SGodBattle_HitOnce_New::Clear() {
  m_Attack.Clear();
  m_Targets.clear();
}

void SGodBattle_HitOnce_New::Serialize(CSerializer& ar) {
  m_Attack.Serialize(ar);
  if (!ar.IsStoring()) {
    m_Targets.clear();
  }
  SerializeList<int>(ar, m_Targets);
  // The side travels after the targets, and reading replaces it even though Clear leaves it alone.
  SerializeValue(ar, m_AttackerSide);
}

void SGodBattle_RoundData::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    m_Actions.clear();
  }
  SerializeList<int>(ar, m_Actions);
}

void SGodBattle_KickData::Clear() {
  m_Side0Leavers.clear();
  m_Side1Leavers.clear();
}

void SGodBattle_KickData::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    Clear();
  }
  SerializeList<uint8_t>(ar, m_Side0Leavers);
  SerializeList<uint8_t>(ar, m_Side1Leavers);
}

void SGodBattle_BoutData::Clear() {
  m_Rounds.clear();
  m_Kick.Clear();
}

void SGodBattle_BoutData::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    m_Rounds.clear();
  }
  // The leavers come before the rounds on the wire, the reverse of the member order. m_Kick
  // empties its own lists when reading, so only the rounds are cleared above.
  m_Kick.Serialize(ar);
  SerializeMap<uint8_t>(ar, m_Rounds);
}

void SGodBattle_BattleInTotal::Clear() {
  m_Bouts.clear();
  m_ThirdBoutFollows = 0;
  m_ThirdBoutValue = 0;
}

void SGodBattle_BattleInTotal::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    m_Bouts.clear();
  }
  SerializeMap<uint8_t>(ar, m_Bouts);
  SerializeFields(ar, m_ThirdBoutFollows, m_ThirdBoutValue);
}
