/*
 * Holds the shared battle-formula parameters and answers lookups by level and profession.
 * FillFormulaBattlePara writes the rows that GetBattleParaOfLevel reads, and both cap the row
 * count at the array's size.
 */
#include "game/data/SActFormulaPara.h"

#include <algorithm>

SActFormulaPara g_ActFormulaPara;

const SBattlePara& SActFormulaPara::GetBattleParaOfLevel(int level) const {
  static const SBattlePara kBuiltIn;
  const int count = std::min<int>(m_nBattleParaCount, kBattleParaRows);
  // Must come before the clamp, which needs an upper bound of at least 1.
  if (count < 1) return kBuiltIn;
  // With 50 rows, level 0 reads element 0 and level 80 reads element 49.
  return m_BattleParas[static_cast<size_t>(std::clamp(level, 1, count) - 1)];
}

uint32_t GetProfessionAttackSkill(int profession) {
  const auto& ids = g_ActFormulaPara.m_NormalAttackSkillIDs;
  const int32_t id = profession >= 1 && profession <= static_cast<int>(ids.size())
                         ? ids[static_cast<size_t>(profession - 1)]
                         : g_ActFormulaPara.m_nDefaultAttackSkillID;
  return static_cast<uint32_t>(id);
}

bool FillFormulaBattlePara() {
  const int count = std::min<int>(g_ActFormulaPara.m_nBattleParaCount, SActFormulaPara::kBattleParaRows);
  for (int i = 0; i < count; ++i) GetBattlePara(static_cast<uint32_t>(i + 1), g_ActFormulaPara.m_BattleParas[i]);
  return true;
}
