#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "GFunc.txt", a growth function of the battle formulas.
struct SGFunc {
  SGFunc() { Clear(); }
  void Clear();

  uint32_t m_nID;            // column 0, the key
  uint32_t m_Values1To3[3];  // 1 to 3
  float m_fValues4To11[8];   // 4 to 11
};

// "GFunc.txt".
class CGFuncTable : public CExcelTextTableMap<uint32_t, SGFunc> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CGFuncTable& GetGFuncTable();

// Copies the row of id into func; false, func unchanged, when absent.
bool GetGFunc(uint32_t id, SGFunc& func);
// The kept copy of the row of id; null for -1 or an absent id.
const SGFunc* FindGFunc(uint32_t id);
