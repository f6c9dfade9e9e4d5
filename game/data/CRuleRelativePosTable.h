#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "RuleRelativePos.txt": where a rule target stands relative to its source.
struct SRuleRelativePos {
  SRuleRelativePos() { Clear(); }
  void Clear();

  uint32_t m_nID;             // column 0, the key
  uint32_t m_Values1To6[6];   // 1 to 6
  float m_fValues7To12[6];    // 7 to 12
};

// "RuleRelativePos.txt".
class CRuleRelativePosTable : public CExcelTextTableMap<uint32_t, SRuleRelativePos> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CRuleRelativePosTable& GetRuleRelativePosTable();

// Copies the row of id into pos; false, pos unchanged, when absent.
bool GetRuleRelativePos(uint32_t id, SRuleRelativePos& pos);
// The kept copy of the row of id; null for -1 or an absent id.
const SRuleRelativePos* FindRuleRelativePos(uint32_t id);
