/*
 * Loads the animation name of each soul picture and finds it by picture number.
 */
#include "game/data/CExcelHunPoPresentTable.h"

CExcelHunPoPresentTable g_ExcelHunPoPresentTable;

void CExcelHunPoPresentTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelHunPoPresent& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetString(line, 1, &row.m_strAnimation, "");
  });
}

// The pointer leads into the map, so it must not be used after its row is removed.
const SExcelHunPoPresent* CExcelHunPoPresentTable::GetHunPoPresent(uint32_t id) const {
  const auto found = m_Map.find(id);
  return found == m_Map.end() ? nullptr : &found->second;
}
