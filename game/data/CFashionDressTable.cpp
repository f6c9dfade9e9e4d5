/*
 * Loads the fashion dress rows and answers lookups by id, by default dress of a profession and by
 * bonus kind. Loading fills the map of one shared table; the lookups then copy a row out or hand
 * back a pointer into that map.
 */
#include "game/data/CFashionDressTable.h"

#include "game/data/TableLineReader.h"

// The search stops at the first match, so the values of a kind listed twice are not added up.
int32_t SExcelFashionDress::GetBonus(int32_t kind) const {
  for (int i = 0; i < 10; ++i) {
    if (m_nKinds[i] == kind) return m_nValues[i];
  }
  return 0;
}

void CFashionDressTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelFashionDress& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nProfession);
    cell(2, row.m_nVipLevel);
    cell(3, row.m_nFigure);
    cell(4, row.m_nItemValues);
    cell(6, row.m_nDescText);
    for (int i = 0; i < 10; ++i) {
      cell(7 + 2 * i, row.m_nKinds[i]);
      cell(8 + 2 * i, row.m_nValues[i]);
    }
  });
}

bool CFashionDressTable::GetFashionDress(int32_t id, SExcelFashionDress& out) const {
  out.Clear();
  return CopyRow(id == 0 ? 1 : id, out);
}

// The pointer refers to the row inside the map, so it must not be kept across a reload.
const SExcelFashionDress* CFashionDressTable::FindDefaultDress(int32_t profession) const {
  for (const auto& [id, row] : m_Map) {
    if (row.m_nProfession == profession && row.m_nVipLevel == 0) return &row;
  }
  return nullptr;
}

CFashionDressTable& GetFashionDressTable() {
  static CFashionDressTable table;
  return table;
}

bool GetFashionDress(int32_t id, SExcelFashionDress& out) {
  return GetFashionDressTable().GetFashionDress(id, out);
}
