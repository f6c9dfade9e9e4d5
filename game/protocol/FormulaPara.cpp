/*
 * Holds the global formula parameters and the wire order of their fields, which mixes single
 * values with arrays and ends with the coefficients; a reader must take them in this same order.
 */
#include "game/protocol/FormulaPara.h"

#include "game/protocol/WireFields.h"

SFormulaPara_Orlyx gFormulaPara_Orlyx;

void SPayWo_FirstWoInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_strTexts, m_Byte1, m_Byte2, m_strLast); }

void SFormulaPara_Orlyx::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_SelfHeroIDs, m_FosterParams, m_Byte1, m_ShortsA, m_fBattleSpeed, m_MaxDevourBonus, m_Value2, m_TrialVipLevel,
                  m_U32A, m_U32B, m_Int1, m_Int2, m_ReliveFactor, m_AfterRelive, m_BetweenSounds, m_Ints, m_nLotteryPointCost,
                  m_Coefficients);
}
