/*
 * Carries the card draw's offers, outcomes and requests through an archive, with one field order
 * for reading and writing.
 */
#include "game/battle/playback/BattleRandAwardRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

void SBattleRandItem::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    // Emptied first so that a reused record holds only the items just read.
    m_Items.clear();
  }
  SerializeList<int>(ar, m_Items);
  SerializeFields(ar, m_Exp, m_Silver);
}

void SBattleRandAward_GS_C::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_Step, m_Draw, m_CardIndex); }

void SBattleRandAward_C_GS::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_Step, m_StageID); }
