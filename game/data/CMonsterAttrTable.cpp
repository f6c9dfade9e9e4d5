/*
 * Loads the monster templates into one shared table, from which rows are copied out by id.
 */
#include "game/data/CMonsterAttrTable.h"

#include "game/data/TableLineReader.h"

void CMonsterAttrTable::ReadDataFromMemery() {
  ReadRows([this](int line, SMonsterAttr& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nRoleAttrID);
    cell(2, row.m_strName);
    cell(3, row.m_strTitle);
    cell(4, row.m_strText3);
    cell(5, row.m_nLevel);
    cell(6, row.m_byValue1);
    cell(7, row.m_byValue2);
    // An array field takes one column per element, here 8 to 10, so the next column read is 11;
    // columns 13 to 15 work the same way.
    cell(8, row.m_nSkillIDs);
    cell(11, row.m_nFighterValue);
    cell(12, row.m_nShapeID);
    cell(13, row.m_nValues);
    cell(16, row.m_nValue4);
  });
}

CMonsterAttrTable& GetMonsterAttrTable() {
  static CMonsterAttrTable table;
  return table;
}

bool GetMonsterAttr(int32_t id, SMonsterAttr& out) { return GetMonsterAttrTable().GetMonsterAttr(id, out); }
