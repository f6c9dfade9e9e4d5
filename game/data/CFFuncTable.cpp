/*
 * Builds rows that hold the ids read from column 3 on together with pointers to the SGFunc rows
 * they name. The pointers are resolved during loading, so those rows must be findable by then.
 */
#include "game/data/CFFuncTable.h"

#include "game/data/CGFuncTable.h"
#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SFFunc::Clear() {
  m_nID = m_nValue1 = m_nValue2 = UINT32_MAX;
  std::ranges::fill(m_GFuncIDs, UINT32_MAX);
  m_fValue7 = m_fValue8 = 0.0f;
  m_GFuncs.clear();
}

void CFFuncTable::ReadDataFromMemery() {
  ReadRows([this](int line, SFFunc& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetULong(line, 1, &row.m_nValue1, UINT32_MAX);
    m_Table.GetULong(line, 2, &row.m_nValue2, UINT32_MAX);
    ReadULongRun(m_Table, line, 3, row.m_GFuncIDs);
    m_Table.GetFloat(line, 7, &row.m_fValue7, 0.0f);
    m_Table.GetFloat(line, 8, &row.m_fValue8, 0.0f);
    for (uint32_t id : row.m_GFuncIDs) {
      // Ids without a row are skipped, so positions can differ: if only the first id is missing,
      // the second one's pointer sits at index 0.
      if (const SGFunc* func = FindGFunc(id)) row.m_GFuncs.push_back(func);
    }
  });
}

CFFuncTable& GetFFuncTable() {
  static CFFuncTable table;
  return table;
}

// An unknown id leaves func as it was.
bool GetFFunc(uint32_t id, SFFunc& func) { return GetFFuncTable().CopyRow(id, func); }

const SFFunc* FindFFunc(uint32_t id) {
  static CTableRowCache<uint32_t, SFFunc> cache;
  return cache.Find(id, GetFFunc);
}
