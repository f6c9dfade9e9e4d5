/*
 * Loads the growth function rows into one shared table and serves them by id, either as a copy or
 * as a pointer to a copy kept in a cache.
 */
#include "game/data/CGFuncTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SGFunc::Clear() {
  m_nID = UINT32_MAX;
  std::ranges::fill(m_Values1To3, UINT32_MAX);
  std::ranges::fill(m_fValues4To11, 0.0f);
}

void CGFuncTable::ReadDataFromMemery() {
  ReadRows([this](int line, SGFunc& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    ReadULongRun(m_Table, line, 1, row.m_Values1To3);
    ReadFloatRun(m_Table, line, 4, row.m_fValues4To11);
  });
}

CGFuncTable& GetGFuncTable() {
  static CGFuncTable table;
  return table;
}

bool GetGFunc(uint32_t id, SGFunc& func) { return GetGFuncTable().CopyRow(id, func); }

// The cache is static, so its rows outlive the call; GetGFunc is handed over as the way to fetch a
// row from the table.
const SGFunc* FindGFunc(uint32_t id) {
  static CTableRowCache<uint32_t, SGFunc> cache;
  return cache.Find(id, GetGFunc);
}
