/*
 * Loads the god skill rows into one shared table and copies them out by id. ReadRows hands each
 * line to ReadGodSkill, which can also be called alone for a single line.
 */
#include "game/data/CGodSkillTable.h"

#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SGodSkill::Clear() {
  m_nID = UINT32_MAX;
  std::ranges::fill(m_Values1To6, UINT32_MAX);
  m_fValue7 = m_fValue8 = 0.0f;
  m_strText9.clear();
  m_strText10.clear();
}

void CGodSkillTable::ReadDataFromMemery() {
  ReadRows([this](int line, SGodSkill& row) { ReadGodSkill(line, row); });
}

// GetMaxLn itself is still accepted as a line. A refused line leaves skill as it was, unlike a
// failed GetGodSkill.
bool CGodSkillTable::ReadGodSkill(int line, SGodSkill& skill) const {
  if (line < 0 || line > m_Table.GetMaxLn()) return false;
  m_Table.GetULong(line, 0, &skill.m_nID, UINT32_MAX);
  ReadULongRun(m_Table, line, 1, skill.m_Values1To6);
  m_Table.GetFloat(line, 7, &skill.m_fValue7, 0.0f);
  m_Table.GetFloat(line, 8, &skill.m_fValue8, 0.0f);
  m_Table.GetString(line, 9, &skill.m_strText9, "");
  m_Table.GetString(line, 10, &skill.m_strText10, "");
  return true;
}

bool CGodSkillTable::GetGodSkill(int32_t id, SGodSkill& skill) const {
  if (CopyRow(id, skill)) return true;
  // Clearing keeps a reused skill from showing the values of an earlier lookup.
  skill.Clear();
  return false;
}

CGodSkillTable& GetGodSkillTable() {
  static CGodSkillTable table;
  return table;
}
