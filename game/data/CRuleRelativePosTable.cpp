/*
 * Loads relative position rules, six integers followed by six floats per row, and gives them out
 * by copy or by pointer to a kept copy.
 */
#include "game/data/CRuleRelativePosTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

// Empty integers are all bits set while empty floats are 0, the same values the loader passes as
// the default for the key.
void SRuleRelativePos::Clear() {
  m_nID = UINT32_MAX;
  std::ranges::fill(m_Values1To6, UINT32_MAX);
  std::ranges::fill(m_fValues7To12, 0.0f);
}

void CRuleRelativePosTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRuleRelativePos& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    ReadULongRun(m_Table, line, 1, row.m_Values1To6);
    ReadFloatRun(m_Table, line, 7, row.m_fValues7To12);
  });
}

CRuleRelativePosTable& GetRuleRelativePosTable() {
  static CRuleRelativePosTable table;
  return table;
}

bool GetRuleRelativePos(uint32_t id, SRuleRelativePos& pos) { return GetRuleRelativePosTable().CopyRow(id, pos); }

const SRuleRelativePos* FindRuleRelativePos(uint32_t id) {
  // Kept across calls, since the caller receives a pointer into it; a row is fetched through
  // GetRuleRelativePos.
  static CTableRowCache<uint32_t, SRuleRelativePos> cache;
  return cache.Find(id, GetRuleRelativePos);
}
