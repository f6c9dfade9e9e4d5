/*
 * Loads the features that open at each level and lists those of one level or of the next level
 * that opens something.
 */
#include "game/data/CExcelLevelUpOpenTable.h"

#include "game/data/TableLineReader.h"

CExcelLevelUpOpenTable g_LevelUpOpenTable;

void CExcelLevelUpOpenTable::ReadDataFromMemery() {
  ReadRows([this](int line, SLevelUpOpenInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nLevel);
    cell(2, row.m_nIcon);
  });
}

// The level is not the map's key, so every row is tested.
void CExcelLevelUpOpenTable::GetOpenListByLevel(uint32_t level, std::vector<SLevelUpOpenInfo>& out) const {
  out.clear();
  for (const auto& [id, row] : m_Map) {
    if (row.m_nLevel == level) out.push_back(row);
  }
}

// With rows at 10, 20 and 20, level 10 finds 20 and returns both. Rows at 100000 or above cannot
// lower next.
void CExcelLevelUpOpenTable::GetNextOpenList(uint32_t level, std::vector<SLevelUpOpenInfo>& out) const {
  uint32_t next = kNoNextLevel;
  for (const auto& [id, row] : m_Map) {
    if (row.m_nLevel > level && row.m_nLevel < next) next = row.m_nLevel;
  }
  GetOpenListByLevel(next, out);
}
