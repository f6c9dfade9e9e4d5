/*
 * Loads the hero rows and serves them in two ways, by id from the map or by line number from the
 * table itself. Both fill a row through ReadLine, which keeps the column layout in one place. A
 * repeated id has one row in the map, while each of its lines can still be read by number.
 */
#include "game/data/CBigHeroAttrTable.h"

#include "game/data/TableLineReader.h"

void CBigHeroAttrTable::ReadLine(int line, SBigHeroAttriInfo& row) const {
  const CTableLineReader cell(m_Table, line);
  cell(0, row.m_nID);
  cell(1, row.m_strChapterName);
  cell(2, row.m_nChapterKey);
  cell(3, row.m_strDesc);
}

void CBigHeroAttrTable::ReadDataFromMemery() {
  ReadRows([this](int line, SBigHeroAttriInfo& row) { ReadLine(line, row); });
}

// The line is checked before any cell is read, so a bad n leaves out unchanged.
bool CBigHeroAttrTable::GetBigHeroAttrByLine(int n, SBigHeroAttriInfo& out) const {
  if (!IsTableLine(m_Table, n)) return false;
  ReadLine(n, out);
  return true;
}

CBigHeroAttrTable& GetBigHeroAttrTable() {
  static CBigHeroAttrTable table;
  return table;
}

bool GetBigHeroAttr(int32_t id, SBigHeroAttriInfo& out) {
  return GetBigHeroAttrTable().GetBigHeroAttr(id, out);
}

bool GetBigHeroAttrByLine(int n, SBigHeroAttriInfo& out) {
  return GetBigHeroAttrTable().GetBigHeroAttrByLine(n, out);
}
