/*
 * Loads skill effects, with their ten function and parameter pairs, into one shared table.
 * GetSkillEffectInfo copies a row to the caller, while FindSkillEffectInfo goes through it to fill
 * a cache and returns a pointer to the kept copy. Skill logic rows hold on to such pointers
 * instead of copying the effect.
 */
#include "game/data/CSkillEffectTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SSkillEffectInfo::Clear() {
  m_nID = m_nValue1 = m_nValue2 = m_nValue3 = m_nShapeID = m_nCategory = -1;
  m_nStackLimit = m_nValue6 = m_nValue8 = -1;
  // The loader's default for these floats is 0, not -1, so a cleared object can be told from a
  // loaded row whose cell is empty.
  m_fDuration = m_fTickInterval = -1.0f;
  m_nValue11 = m_nValue12 = m_nRefuseOnDead = -1;
  std::ranges::fill(m_Values14To18, -1);
  m_nInterruptChance = m_nPushBackPercent = -1;
  m_nValue21 = m_nValue22 = UINT32_MAX;
  m_fValue23 = -1.0f;
  m_nEffectKind = -1;
  for (SSkillEffectFuncParaInfo& func : m_Funcs) func.Clear();
  // The loader reads no column into this field, so a loaded row keeps the value set here.
  m_nTailValue = 0;
}

void CSkillEffectTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillEffectInfo& row) {
    m_Table.GetInt(line, 0, &row.m_nID, -1);
    m_Table.GetInt(line, 1, &row.m_nValue1, -1);
    m_Table.GetInt(line, 2, &row.m_nValue2, -1);
    m_Table.GetInt(line, 3, &row.m_nValue3, -1);
    m_Table.GetInt(line, 4, &row.m_nShapeID, -1);
    m_Table.GetInt(line, 5, &row.m_nCategory, -1);
    // Columns 6 and 7 are read in file order, although the struct declares the stack limit before
    // value 6.
    m_Table.GetInt(line, 6, &row.m_nValue6, -1);
    m_Table.GetInt(line, 7, &row.m_nStackLimit, -1);
    m_Table.GetInt(line, 8, &row.m_nValue8, -1);
    m_Table.GetFloat(line, 9, &row.m_fDuration, 0.0f);
    m_Table.GetFloat(line, 10, &row.m_fTickInterval, 0.0f);
    m_Table.GetInt(line, 11, &row.m_nValue11, -1);
    m_Table.GetInt(line, 12, &row.m_nValue12, -1);
    m_Table.GetInt(line, 13, &row.m_nRefuseOnDead, -1);
    ReadIntRun(m_Table, line, 14, row.m_Values14To18);
    m_Table.GetInt(line, 19, &row.m_nInterruptChance, -1);
    m_Table.GetInt(line, 20, &row.m_nPushBackPercent, -1);
    m_Table.GetULong(line, 21, &row.m_nValue21, UINT32_MAX);
    m_Table.GetULong(line, 22, &row.m_nValue22, UINT32_MAX);
    m_Table.GetFloat(line, 23, &row.m_fValue23, 0.0f);
    m_Table.GetInt(line, 24, &row.m_nEffectKind, -1);
    // Function 0 is in columns 25 and 26, function 9 in columns 43 and 44; an empty id gives -1.
    for (int k = 0; k < SSkillEffectInfo::kFuncCount; ++k) {
      m_Table.GetInt(line, 25 + 2 * k, &row.m_Funcs[k].m_nFuncID, -1);
      m_Table.GetFloat(line, 26 + 2 * k, &row.m_Funcs[k].m_fPara, 0.0f);
    }
  });
}

CSkillEffectTable& GetSkillEffectTable() {
  static CSkillEffectTable table;
  return table;
}

bool GetSkillEffectInfo(uint32_t id, SSkillEffectInfo& info) { return GetSkillEffectTable().CopyRow(id, info); }

const SSkillEffectInfo* FindSkillEffectInfo(uint32_t id) {
  // SSkillLgcDataInfo::GetSkillEffect stores the pointers returned here, so a kept row must stay
  // at its address as long as such a skill row is in use.
  static CTableRowCache<uint32_t, SSkillEffectInfo> cache;
  return cache.Find(id, GetSkillEffectInfo);
}
