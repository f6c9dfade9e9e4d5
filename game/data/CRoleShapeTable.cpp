/*
 * Reads ten columns of a shape row by position into typed fields, so the column numbers here must
 * stay in step with the layout of the text file.
 */
#include "game/data/CRoleShapeTable.h"

#include "game/data/TableLineReader.h"

void CRoleShapeTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRoleShape& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nCol1);
    cell(2, row.m_byCol2);
    cell(3, row.m_strCol3);
    cell(4, row.m_nCol4);
    cell(5, row.m_fCol5);
    cell(6, row.m_byCol6);
    cell(7, row.m_fCol7);
    cell(8, row.m_nCol8);
    cell(9, row.m_fCol9);
  });
}

CRoleShapeTable& GetRoleShapeTable() {
  static CRoleShapeTable table;
  return table;
}
