#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "RuleFFunc.txt": a motion rule of up to four segments, each a
// motion function with its duration.
struct SRuleFFunc {
  static constexpr int kSegmentCount = 4;

  SRuleFFunc() { Clear(); }
  void Clear();

  uint32_t m_nID;                          // column 0, the key
  uint32_t m_SegmentIDs[kSegmentCount];    // 1 to 4; all bits set for none
  float m_Durations[kSegmentCount];        // 5 to 8: seconds
};

// "RuleFFunc.txt".
class CRuleFFuncTable : public CExcelTextTableMap<uint32_t, SRuleFFunc> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CRuleFFuncTable& GetRuleFFuncTable();

// Copies the row of id into rule; false, rule unchanged, when absent.
bool GetRuleFFunc(uint32_t id, SRuleFFunc& rule);
// The kept copy of the row of id; null for -1 or an absent id.
const SRuleFFunc* FindRuleFFunc(uint32_t id);
