/*
 * Loads battle factors keyed by level into one shared table and copies single rows out.
 */
#include "game/data/CBattleParaTable.h"

#include "game/data/TableColumnRuns.h"

#include <algorithm>

// Unlike the constructor, this leaves no built-in factors behind.
void SBattlePara::Clear() {
  m_nID = -1;
  std::ranges::fill(m_fValues, 0.0f);
}

void CBattleParaTable::ReadDataFromMemery() {
  ReadRows([this](int line, SBattlePara& row) {
    m_Table.GetInt(line, 0, &row.m_nID, -1);
    ReadFloatRun(m_Table, line, 1, row.m_fValues);
  });
}

CBattleParaTable& GetBattleParaTable() {
  static CBattleParaTable table;
  return table;
}

// After a miss, a default-constructed para still holds its built-in factors.
bool GetBattlePara(uint32_t id, SBattlePara& para) { return GetBattleParaTable().CopyRow(id, para); }
