#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One value pair of a rule table.
struct SRuleTSub {
  float m_fValue1;
  float m_fValue2;
};

// One row of "RuleT.txt": ten value pairs.
struct SRuleT {
  static constexpr int kSubCount = 10;

  SRuleT() { Clear(); }
  void Clear();

  uint32_t m_nID;                // column 0, the key
  SRuleTSub m_Subs[kSubCount];   // pair k in columns 1 + 2k and 2 + 2k
};

// "RuleT.txt".
class CRuleTTable : public CExcelTextTableMap<uint32_t, SRuleT> {
 public:
  void ReadDataFromMemery() override;
};

CRuleTTable& GetRuleTTable();
