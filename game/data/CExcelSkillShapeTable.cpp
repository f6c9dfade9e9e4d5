/*
 * Reads an id and two floats from each line into rows keyed by column 0; empty cells give the
 * defaults.
 */
#include "game/data/CExcelSkillShapeTable.h"

CExcelSkillShapeTable g_ExcelSkillShapeTable;

void CExcelSkillShapeTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelSkillShape& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetFloat(line, 1, &row.m_fValue1, 0.0f);
    m_Table.GetFloat(line, 2, &row.m_fValue2, 0.0f);
  });
}
