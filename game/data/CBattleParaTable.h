#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of battle parameters: the factors of one level.
struct SBattlePara {
  static constexpr int kValueCount = 10;

  // The row the battle formulas start from: level 1 with the built-in factors
  // (armour break 10 in columns 3 and 4, knowing 0.0038 in 8, toughness 0.0016 in 9).
  SBattlePara() : m_nID(1), m_fValues{1.0f, 1.0f, 10.0f, 10.0f, 0.02f, 0.004f, 0.003f, 0.0038f, 0.0016f, 0.02f} {}
  // Id -1, every value 0.
  void Clear();

  int32_t m_nID;                      // column 0, the key: the level
  float m_fValues[kValueCount];       // columns 1 to 10
};

// The battle-parameter table; no start-up file loads into it.
class CBattleParaTable : public CExcelTextTableMap<uint32_t, SBattlePara> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CBattleParaTable& GetBattleParaTable();

// Copies the row of id into para; false, para unchanged, when absent.
bool GetBattlePara(uint32_t id, SBattlePara& para);

