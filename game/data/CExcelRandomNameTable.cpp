/*
 * Turns each line of the name table into a row keyed by column 0 and hands out pointers into the
 * stored rows, which a reload invalidates.
 */
#include "game/data/CExcelRandomNameTable.h"

#include "game/data/TableLineReader.h"

CExcelRandomNameTable g_RandomNameTable;

void CExcelRandomNameTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRandomName& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_strNames);
  });
}

const SRandomName* CExcelRandomNameTable::GetRandomName(uint32_t id) const {
  const auto found = m_Map.find(id);
  return found == m_Map.end() ? nullptr : &found->second;
}
