/*
 * Stores privilege lines by id and picks out those of one level by scanning all rows, since the
 * level is not the key.
 */
#include "game/data/CExcelVipDescTable.h"

#include "game/data/TableLineReader.h"

CExcelVipDescTable g_VipDescTable;

void CExcelVipDescTable::ReadDataFromMemery() {
  ReadRows([this](int line, SVipDescInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nLevel);
    cell(2, row.m_nKind);
    cell(3, row.m_strName);
    cell(4, row.m_strDesc);
  });
}

void CExcelVipDescTable::GetDescList(uint32_t level, std::vector<SVipDescInfo>& out, bool filter) const {
  out.clear();
  for (const auto& [id, row] : m_Map) {
    // Rows are copied, so the list outlives a reload.
    if (row.m_nLevel == level && !(filter && row.m_nKind == kTrialHiddenKind)) out.push_back(row);
  }
}
