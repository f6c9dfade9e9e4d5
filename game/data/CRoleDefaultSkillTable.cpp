/*
 * Loads the starting skills of a role row into a fixed array, in which all bits set marks an empty
 * slot, and hands out one shared table, built on first use.
 */
#include "game/data/CRoleDefaultSkillTable.h"

#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SRoleBornSkillInfo::Clear() {
  m_nID = UINT32_MAX;
  std::ranges::fill(m_SkillIDs, UINT32_MAX);
}

void CRoleDefaultSkillTable::ReadDataFromMemery() {
  ReadRows([this](int line, SRoleBornSkillInfo& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    ReadULongRun(m_Table, line, 1, row.m_SkillIDs);
  });
}

CRoleDefaultSkillTable& GetRoleDefaultSkillTable() {
  static CRoleDefaultSkillTable table;
  return table;
}
