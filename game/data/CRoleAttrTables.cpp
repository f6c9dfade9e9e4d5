/*
 * Fills the two role attribute tables from their text rows, one of base values and one of
 * increments with selectors, and offers free lookups over a shared instance of both. On a missing
 * id the two lookups differ: the base one clears its output, the increment one leaves it as it
 * was.
 */
#include "game/data/CRoleAttrTables.h"

#include "game/data/TableLineReader.h"

void CRoleAttrBaseTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRoleAttrBase& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nAttrs);
  });
}

void CRoleAttrAddTable::ReadDataFromMemery() {
  // The selector held in each of columns 1, 3, 5, 7 and 9.
  static constexpr int kSelectorOfColumn[5] = {0, 1, 3, 2, 4};
  ReadRows([this](int line, SRoleAttrAdd& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    // Pass i takes columns 1 + 2i and 2 + 2i. For i = 2, column 5 goes to selector 3 but column 6
    // to increment 2, so the two arrays are not filled in the same order.
    for (int i = 0; i < 5; ++i) {
      cell(1 + 2 * i, row.m_nSelectors[kSelectorOfColumn[i]]);
      cell(2 + 2 * i, row.m_fIncrements[i]);
    }
    // The pairs end at column 10, so increment 5 is in column 11 and increment 9 in column 15.
    for (int i = 5; i < 10; ++i) cell(6 + i, row.m_fIncrements[i]);
  });
}

CRoleAttrBaseTable& GetRoleAttrBaseTable() {
  static CRoleAttrBaseTable table;
  return table;
}

CRoleAttrAddTable& GetRoleAttrAddTable() {
  static CRoleAttrAddTable table;
  return table;
}

bool GetRoleAttrBase(int32_t id, SRoleAttrBase& out) {
  return GetRoleAttrBaseTable().GetRoleAttrBase(id, out);
}

bool GetRoleAttrAdd(int32_t id, SRoleAttrAdd& out) { return GetRoleAttrAddTable().GetRoleAttrAdd(id, out); }
