/*
 * Loads map positions, an id with x and y, into one shared table that is constructed on first use.
 */
#include "game/data/CExcelBirthPointTable.h"

#include "game/data/TableLineReader.h"

void CExcelBirthPointTable::ReadDataFromMemery() {
  ReadRows([this](int line, SBirthPointInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_fX);
    cell(2, row.m_fY);
  });
}

CExcelBirthPointTable& GetExcelBirthPointTable() {
  static CExcelBirthPointTable table;
  return table;
}
