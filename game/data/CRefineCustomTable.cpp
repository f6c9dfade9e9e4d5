/*
 * Loads the refining cost of each level and quality into one shared table and converts between a
 * level and the total cost of reaching it. Both conversions add up the rows in ascending level
 * order.
 */
#include "game/data/CRefineCustomTable.h"

#include "game/data/TableLineReader.h"

namespace {

// The quality is used as an index into m_nCosts, and loading fills just the entries 2 to 6.
bool IsQuality(int quality) { return quality >= 2 && quality <= 6; }

}  // namespace

void CRefineCustomTable::ReadDataFromMemery() {
  // The quality whose cost each of columns 1-5 holds.
  static constexpr int kQualityOfColumn[5] = {5, 4, 3, 2, 6};
  ReadRows([this](int line, SRefineCustomInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    // The columns are not in quality order: column 1 goes to entry 5 and column 5 to entry 6.
    for (int i = 0; i < 5; ++i) cell(1 + i, row.m_nCosts[kQualityOfColumn[i]]);
  });
}

bool CRefineCustomTable::GetRefineCustom(int32_t level, SRefineCustomInfo& out) const {
  if (CopyRow(level, out)) return true;
  out.Clear();
  return false;
}

// Row n holds the cost of going from level n to n + 1, so the row of level itself is left out.
// With costs 10, 20 and 30 in rows 1 to 3, level 3 gives 30; level 1 or below gives 0.
uint64_t CRefineCustomTable::GetTotalCost(int32_t level, int quality) const {
  if (!IsQuality(quality)) return 0;
  uint64_t total = 0;
  for (auto row = m_Map.lower_bound(1); row != m_Map.end() && row->first < level; ++row)
    total += row->second.m_nCosts[quality];
  return total;
}

// With rows 1 to 4 costing 10, 20, 30 and 40, a total of 29 gives level 2 and 30 gives level 3, as
// an exact sum reaches the next level. Keys from the row count up are not visited, so the result
// here ends at 4.
uint8_t CRefineCustomTable::GetLevelByCost(uint32_t total, int quality) const {
  if (!IsQuality(quality)) return 1;
  uint8_t level = 1;
  uint64_t sum = 0;
  const int32_t rows = static_cast<int32_t>(m_Map.size());
  for (auto row = m_Map.lower_bound(0); row != m_Map.end() && row->first < rows; ++row) {
    sum += row->second.m_nCosts[quality];
    if (total < sum) break;
    ++level;
  }
  return level;
}

CRefineCustomTable& GetRefineCustomTable() {
  static CRefineCustomTable table;
  return table;
}
