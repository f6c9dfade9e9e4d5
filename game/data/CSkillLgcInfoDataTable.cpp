/*
 * Loads the logic data of skills and links a row to the other tables it names. The proficiency
 * link is resolved while the row is read, so those configs must be available by then. Effect links
 * are resolved later, on the first GetSkillEffect call for a slot, so loading this table does not
 * touch the effect table. Rows are given out by copy or as a pointer to a kept copy.
 */
#include "game/data/CSkillLgcInfoDataTable.h"

#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SSkillLgcDataInfo::Clear() {
  m_nID = m_nValue1 = m_nProficiencyID = -1;
  m_fValue3 = m_fValue4 = m_fRange = 0.0f;
  m_Consumes[0] = m_Consumes[1] = {-1, -1};
  m_nValue10 = m_nValue11 = -1;
  m_fIntonateTime = m_fCoolDown = m_fAreaRadius = 0.0f;
  m_nSectorAngle = -1;
  m_fHeightBand = 0.0f;
  m_nChannelled = m_nHitBonus = m_nValue19 = m_nValue20 = -1;
  m_fValue21 = m_fChannelTime = 0.0f;
  m_nFixedChance = m_nKnowingBonus = m_nKnockDownChance = m_nHarmful = -1;
  m_nAreaBullet = m_nBulletHits = m_nAreaMostUnits = -1;
  m_fValue30 = 0.0f;
  m_nRelativePosRule = m_nCurveRule = -1;
  m_nLogicFuncID = UINT32_MAX;
  std::ranges::fill(m_EffectIDs, UINT32_MAX);
  // Must be reset together with the ids: GetSkillEffect takes a non-null pointer as already
  // resolved, and a reused row would otherwise return the effects of its former ids.
  std::ranges::fill(m_pEffects, nullptr);
  m_pProficiency = nullptr;
}

// Looks the effect up once and remembers the pointer in the row, which is written even though the
// method is const. A null result is not remembered, so an id that was absent is looked up again on
// the next call. The effect belongs to the cache behind FindSkillEffectInfo, not to this row.
const SSkillEffectInfo* SSkillLgcDataInfo::GetSkillEffect(int slot) const {
  // Checked before the arrays are indexed; slot -1 or kEffectCount gives null, just as an empty
  // slot does.
  if (slot < 0 || slot >= kEffectCount) return nullptr;
  if (!m_pEffects[slot]) m_pEffects[slot] = FindSkillEffectInfo(m_EffectIDs[slot]);
  return m_pEffects[slot];
}

void CSkillLgcInfoDataTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillLgcDataInfo& row) {
    m_Table.GetInt(line, 0, &row.m_nID, -1);
    m_Table.GetInt(line, 1, &row.m_nValue1, -1);
    m_Table.GetInt(line, 2, &row.m_nProficiencyID, -1);
    // Needs the id read on the line before. An empty cell leaves -1, which the cast passes on as
    // all bits set.
    row.m_pProficiency = FindSkillProficiencyConfig(static_cast<uint32_t>(row.m_nProficiencyID));
    m_Table.GetFloat(line, 3, &row.m_fValue3, 0.0f);
    m_Table.GetFloat(line, 4, &row.m_fValue4, 0.0f);
    m_Table.GetFloat(line, 5, &row.m_fRange, 0.0f);
    // Kind and amount alternate: consume 0 is in columns 6 and 7, consume 1 in columns 8 and 9.
    for (int k = 0; k < 2; ++k) {
      m_Table.GetInt(line, 6 + 2 * k, &row.m_Consumes[k].m_nKind, -1);
      m_Table.GetInt(line, 7 + 2 * k, &row.m_Consumes[k].m_nAmount, -1);
    }
    m_Table.GetInt(line, 10, &row.m_nValue10, -1);
    m_Table.GetInt(line, 11, &row.m_nValue11, -1);
    m_Table.GetFloat(line, 12, &row.m_fIntonateTime, 0.0f);
    m_Table.GetFloat(line, 13, &row.m_fCoolDown, 0.0f);
    m_Table.GetFloat(line, 14, &row.m_fAreaRadius, 0.0f);
    m_Table.GetInt(line, 15, &row.m_nSectorAngle, -1);
    m_Table.GetFloat(line, 16, &row.m_fHeightBand, 0.0f);
    m_Table.GetInt(line, 17, &row.m_nChannelled, -1);
    m_Table.GetInt(line, 18, &row.m_nHitBonus, -1);
    m_Table.GetInt(line, 19, &row.m_nValue19, -1);
    m_Table.GetInt(line, 20, &row.m_nValue20, -1);
    m_Table.GetFloat(line, 21, &row.m_fValue21, 0.0f);
    m_Table.GetFloat(line, 22, &row.m_fChannelTime, 0.0f);
    m_Table.GetInt(line, 23, &row.m_nFixedChance, -1);
    m_Table.GetInt(line, 24, &row.m_nKnowingBonus, -1);
    m_Table.GetInt(line, 25, &row.m_nKnockDownChance, -1);
    m_Table.GetInt(line, 26, &row.m_nHarmful, -1);
    m_Table.GetInt(line, 27, &row.m_nAreaBullet, -1);
    m_Table.GetInt(line, 28, &row.m_nBulletHits, -1);
    m_Table.GetInt(line, 29, &row.m_nAreaMostUnits, -1);
    m_Table.GetFloat(line, 30, &row.m_fValue30, 0.0f);
    m_Table.GetInt(line, 31, &row.m_nRelativePosRule, -1);
    m_Table.GetInt(line, 32, &row.m_nCurveRule, -1);
    m_Table.GetULong(line, 33, &row.m_nLogicFuncID, UINT32_MAX);
    // Stores ids alone; the pointers in m_pEffects are left for GetSkillEffect to fill.
    ReadULongRun(m_Table, line, 34, row.m_EffectIDs);
  });
}

CSkillLgcInfoDataTable& GetSkillLgcInfoDataTable() {
  static CSkillLgcInfoDataTable table;
  return table;
}

// The copy takes along the row's pointers as well, so it shares the proficiency data and any
// effects resolved so far.
bool GetSkillLgcDataInfo(uint32_t id, SSkillLgcDataInfo& info) { return GetSkillLgcInfoDataTable().CopyRow(id, info); }

const SSkillLgcDataInfo* FindSkillLgcDataInfo(uint32_t id) {
  // Effects resolved through a kept row stay resolved for later callers, which get the same
  // object; a copy from GetSkillLgcDataInfo resolves its own.
  static CTableRowCache<uint32_t, SSkillLgcDataInfo> cache;
  return cache.Find(id, GetSkillLgcDataInfo);
}
