/*
 * Loads two tables for gem carving, the attribute entries of gem combinations and the values per
 * carve level, and looks rows up by key. Each table is a single shared object whose map the
 * lookups read.
 */
#include "game/data/CGemCarveTables.h"

#include "game/data/TableLineReader.h"

void CGemCarveValueTable::ReadDataFromMemery() {
  ReadRows([this](int line, SGemCombination& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    for (int i = 0; i < 4; ++i) {
      cell(1 + 3 * i, row.m_nKinds[i]);
      cell(2 + 3 * i, row.m_nSeconds[i]);
      cell(3 + 3 * i, row.m_nFactors[i]);
    }
  });
}

bool CGemCarveValueTable::GetGemCombination(int32_t key, SGemCombination& out) const {
  if (CopyRow(key, out)) return true;
  out.Clear();
  return false;
}

void CGemCarveInfoTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelGemCarveInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    // Column 0 is read a second time, now as a float, so that index k of the array equals the
    // column number.
    cell(0, row.m_fValues);
  });
}

// The range check comes first because k indexes the 14 values directly.
float CGemCarveInfoTable::GetCarveValue(int32_t level, int k) const {
  if (k < 0 || k >= 14) return 0;
  const auto found = m_Map.find(level);
  return found == m_Map.end() ? 0 : found->second.m_fValues[k];
}

CGemCarveValueTable& GetGemCarveValueTable() {
  static CGemCarveValueTable table;
  return table;
}

CGemCarveInfoTable& GetGemCarveInfoTable() {
  static CGemCarveInfoTable table;
  return table;
}
