/*
 * Loads motion rules as two parallel arrays, segment ids and durations, and gives them out by copy
 * or by pointer to a kept copy.
 */
#include "game/data/CRuleFFuncTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SRuleFFunc::Clear() {
  m_nID = UINT32_MAX;
  std::ranges::fill(m_SegmentIDs, UINT32_MAX);
  std::ranges::fill(m_Durations, 0.0f);
}

void CRuleFFuncTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRuleFFunc& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    // Index k joins the two runs: segment 2 has its id in column 3 and its duration in column 7.
    ReadULongRun(m_Table, line, 1, row.m_SegmentIDs);
    ReadFloatRun(m_Table, line, 5, row.m_Durations);
  });
}

CRuleFFuncTable& GetRuleFFuncTable() {
  static CRuleFFuncTable table;
  return table;
}

bool GetRuleFFunc(uint32_t id, SRuleFFunc& rule) { return GetRuleFFuncTable().CopyRow(id, rule); }

const SRuleFFunc* FindRuleFFunc(uint32_t id) {
  // Static, so that the kept rows outlive the call that returns a pointer to one.
  static CTableRowCache<uint32_t, SRuleFFunc> cache;
  return cache.Find(id, GetRuleFFunc);
}
