/*
 * Loads the line-up rows and their totals into two global tables, each row keyed by its first
 * column.
 */
#include "game/data/CExcelFightLineUpTable.h"

#include "game/data/TableLineReader.h"

CExcelFightLineUpTable g_FightLineUpTable;
CExcelFightLineUpTotalTable g_FightLineUpTotalTable;

void CExcelFightLineUpTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelFightLineUp& row) {
    const CTableLineReader cell(m_Table, line);
    // Fills columns 0 to 3, so the key is m_nValues[0] and the text follows in column 4.
    cell(0, row.m_nValues);
    cell(4, row.m_strText);
  });
}

void CExcelFightLineUpTotalTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelFightLineUpTotal& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nValues);
  });
}
