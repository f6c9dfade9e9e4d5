#pragma once

#include "game/data/CBattleParaTable.h"

#include <array>
#include <cstdint>

// The battle formulas' own parameters, built when the program starts: the
// normal-attack skills, the range factor of the forced range test and the
// battle-parameter rows by level. Nothing in the client sets the skill ids,
// the factor or the row count, so they keep the values below.
struct SActFormulaPara {
  static constexpr int kBattleParaRows = 200;

  int32_t m_nDefaultAttackSkillID = 0;
  std::array<int32_t, 5> m_NormalAttackSkillIDs{};  // professions 1 to 5
  float m_fRangeFactor = 0.0f;
  std::array<SBattlePara, kBattleParaRows> m_BattleParas;
  uint16_t m_nBattleParaCount = 0;  // valid rows

  // The row of a level (below 1 counts as 1): entry min(level, count); the
  // built-in factors when there is no valid row.
  const SBattlePara& GetBattleParaOfLevel(int level) const;
};

extern SActFormulaPara g_ActFormulaPara;

// The normal attack of a profession: its own for professions 1 to 5, the
// general one for any other.
uint32_t GetProfessionAttackSkill(int profession);

// Copies the battle-parameter table's rows 1 to the count into the formula
// parameters' rows (row n into element n - 1); an element whose row is absent
// keeps what it holds. True. Run by the start-up load.
bool FillFormulaBattlePara();
