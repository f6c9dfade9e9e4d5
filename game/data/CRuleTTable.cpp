/*
 * Loads rows of ten float pairs, with 0 for an empty cell, into one shared table.
 */
#include "game/data/CRuleTTable.h"

void SRuleT::Clear() {
  m_nID = UINT32_MAX;
  for (SRuleTSub& sub : m_Subs) sub = {0.0f, 0.0f};
}

void CRuleTTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRuleT& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    // Pairs lie side by side: pair 3 is in columns 7 and 8, the last one in columns 19 and 20.
    for (int k = 0; k < SRuleT::kSubCount; ++k) {
      m_Table.GetFloat(line, 1 + 2 * k, &row.m_Subs[k].m_fValue1, 0.0f);
      m_Table.GetFloat(line, 2 + 2 * k, &row.m_Subs[k].m_fValue2, 0.0f);
    }
  });
}

CRuleTTable& GetRuleTTable() {
  static CRuleTTable table;
  return table;
}
