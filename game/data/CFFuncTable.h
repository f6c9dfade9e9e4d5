#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <vector>

struct SGFunc;

// One row of "FFunc.txt": a function composed of up to four growth functions.
struct SFFunc {
  static constexpr int kGFuncCount = 4;

  SFFunc() { Clear(); }
  // Ids all bits set, floats 0, no growth functions.
  void Clear();

  uint32_t m_nID;                     // column 0, the key
  uint32_t m_nValue1;                 // 1
  uint32_t m_nValue2;                 // 2
  uint32_t m_GFuncIDs[kGFuncCount];   // 3 to 6
  float m_fValue7;                    // 7
  float m_fValue8;                    // 8
  // The growth functions of columns 3 to 6 that exist, in column order
  // (pointers to kept rows of GFunc.txt, which loads first).
  std::vector<const SGFunc*> m_GFuncs;
};

// "FFunc.txt".
class CFFuncTable : public CExcelTextTableMap<uint32_t, SFFunc> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CFFuncTable& GetFFuncTable();

// Copies the row of id (its growth-function pointers with it) into func;
// false, func unchanged, when absent.
bool GetFFunc(uint32_t id, SFFunc& func);
// The kept copy of the row of id; null for -1 or an absent id.
const SFFunc* FindFFunc(uint32_t id);
