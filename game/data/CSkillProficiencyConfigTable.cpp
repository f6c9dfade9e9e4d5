/*
 * Serves skill costs by level from two files that share one column layout, so one reader fills two
 * separate table objects. Both copy functions raise level 0 to 1 before asking their table.
 */
#include "game/data/CSkillProficiencyConfigTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SSkillProficiencyConfigInfo::Clear() {
  m_nLevel = UINT32_MAX;
  std::ranges::fill(m_Costs, UINT32_MAX);
}

void CSkillProficiencyConfigTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillProficiencyConfigInfo& row) {
    m_Table.GetULong(line, 0, &row.m_nLevel, UINT32_MAX);
    // Cost index i is column 1 + i: index 0 reads column 1 and index 29 column 30.
    ReadULongRun(m_Table, line, 1, row.m_Costs);
  });
}

CSkillProficiencyConfigTable& GetSkillProficiencyConfigTable() {
  static CSkillProficiencyConfigTable table;
  return table;
}

CSkillProficiencyConfigTable& GetSkillProficiencyConfigTable_Money() {
  static CSkillProficiencyConfigTable table;
  return table;
}

bool GetSkillProficiencyConfig(uint32_t level, SSkillProficiencyConfigInfo& info) {
  return GetSkillProficiencyConfigTable().CopyRow(std::max(level, 1u), info);
}

bool GetSkillProficiencyConfig_Money(uint32_t level, SSkillProficiencyConfigInfo& info) {
  return GetSkillProficiencyConfigTable_Money().CopyRow(std::max(level, 1u), info);
}

const SSkillProficiencyConfigInfo* FindSkillProficiencyConfig(uint32_t level) {
  static CTableRowCache<uint32_t, SSkillProficiencyConfigInfo> cache;
  // The cache keys on the level as asked, so levels 0 and 1 give two copies at different
  // addresses.
  return cache.Find(level, GetSkillProficiencyConfig);
}
