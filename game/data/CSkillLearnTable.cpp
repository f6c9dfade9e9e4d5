/*
 * Loads learning groups of up to sixty skills into one shared table and copies a group out by id.
 */
#include "game/data/CSkillLearnTable.h"

void SSkillLearnInfo::Clear() {
  m_nID = UINT32_MAX;
  for (SSkillLearnBaseInfo& skill : m_Skills) skill.Clear();
}

void CSkillLearnTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillLearnInfo& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    for (int k = 0; k < SSkillLearnInfo::kSkillCount; ++k) {
      m_Table.GetULong(line, 1 + 2 * k, &row.m_Skills[k].m_nSkillID, UINT32_MAX);
      // An empty value loads as -1, whereas Clear leaves 0. The last entry, k = 59, takes columns
      // 119 and 120.
      m_Table.GetInt(line, 2 + 2 * k, &row.m_Skills[k].m_nValue, -1);
    }
  });
}

CSkillLearnTable& GetSkillLearnTable() {
  static CSkillLearnTable table;
  return table;
}

bool GetSkillLearnInfo(uint32_t id, SSkillLearnInfo& info) { return GetSkillLearnTable().CopyRow(id, info); }
