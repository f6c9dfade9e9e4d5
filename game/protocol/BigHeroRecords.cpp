/*
 * Moves big-hero records and their requests through the archive in one field order for both
 * directions.
 */
#include "game/protocol/BigHeroRecords.h"

#include "game/protocol/WireFields.h"

// m_Kept is left out, so reading into a record leaves it at whatever it held.
void SBigHeroInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_HeroID, m_Befriended, m_InBattle, m_Level, m_Exp, m_Bonus1, m_Bonus2, m_Bonus3, m_ExpToNextLevel,
                  m_LearnItem);
}

void SAllBigHeroInfo::Serialize(CSerializer& ar) {
  // Emptying first keeps heroes of an earlier read from surviving one that fails.
  if (!ar.IsStoring()) m_Heroes.clear();
  SerializeList<int>(ar, m_Heroes);
}

void SGS2CC_UseHeroExpItemRt::Serialize(CSerializer& ar) { SerializeFields(ar, m_HeroID, m_ItemID, m_Result); }

void SCC2GS_AskBigHeroFight::Serialize(CSerializer& ar) { SerializeValue(ar, m_HeroID); }

void SCC2GS_UseHeroExpItem::Serialize(CSerializer& ar) { SerializeFields(ar, m_HeroID, m_ItemID); }

void S_C_GS_GoToHeroItemMisson::Serialize(CSerializer& ar) { SerializeValue(ar, m_ItemID); }
