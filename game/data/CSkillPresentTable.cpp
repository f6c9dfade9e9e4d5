/*
 * Turns the lines of the skill presentation file into rows and serves them by id.
 * ReadDataFromMemery fills one row for each line, GetSkillPresentInfo copies a row out of the one
 * shared table, and FindSkillPresent keeps such a copy at a fixed address so that callers may hold
 * the pointer. A lookup succeeds only after the table has loaded, and a copy already kept is not
 * refreshed by a later load.
 */
#include "game/data/CSkillPresentTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SSkillPresentInfo::Clear() {
  m_nID = m_nIconID = m_nBulletKind = UINT32_MAX;
  m_fWindUpTime = m_fUnread = m_fBulletSpeed = 0.0f;
  m_nValue5 = m_nBulletEffectID = m_nBulletPosKind = UINT32_MAX;
  std::ranges::fill(m_Values8To15, UINT32_MAX);
  m_nHitEffectID = m_nHitEffectPlace = UINT32_MAX;
  std::ranges::fill(m_Values18To20, UINT32_MAX);
  m_fValue21 = 0.0f;
  std::ranges::fill(m_Values22To26, UINT32_MAX);
  m_fValue27 = 0.0f;
  std::ranges::fill(m_Values28To31, UINT32_MAX);
  m_nMotionRuleID = UINT32_MAX;
  std::ranges::fill(m_Values33To44, UINT32_MAX);
  // The constructor overwrites this with 1 right after calling Clear, so -1 shows only in a row
  // cleared again later.
  m_fTailScale = -1.0f;
  std::ranges::fill(m_TailValues, -1);
}

void CSkillPresentTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillPresentInfo& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetULong(line, 1, &row.m_nIconID, UINT32_MAX);
    m_Table.GetULong(line, 2, &row.m_nBulletKind, UINT32_MAX);
    m_Table.GetFloat(line, 3, &row.m_fWindUpTime, 0.0f);
    m_Table.GetFloat(line, 4, &row.m_fBulletSpeed, 0.0f);
    m_Table.GetULong(line, 5, &row.m_nValue5, UINT32_MAX);
    m_Table.GetULong(line, 6, &row.m_nBulletEffectID, UINT32_MAX);
    m_Table.GetULong(line, 7, &row.m_nBulletPosKind, UINT32_MAX);
    // The eight entries take columns 8 to 15, so the next single cell is column 16; changing an
    // array's length would shift its run against the columns that follow.
    ReadULongRun(m_Table, line, 8, row.m_Values8To15);
    m_Table.GetULong(line, 16, &row.m_nHitEffectID, UINT32_MAX);
    m_Table.GetULong(line, 17, &row.m_nHitEffectPlace, UINT32_MAX);
    ReadULongRun(m_Table, line, 18, row.m_Values18To20);
    m_Table.GetFloat(line, 21, &row.m_fValue21, 0.0f);
    ReadULongRun(m_Table, line, 22, row.m_Values22To26);
    m_Table.GetFloat(line, 27, &row.m_fValue27, 0.0f);
    ReadULongRun(m_Table, line, 28, row.m_Values28To31);
    m_Table.GetULong(line, 32, &row.m_nMotionRuleID, UINT32_MAX);
    ReadULongRun(m_Table, line, 33, row.m_Values33To44);
  });
}

CSkillPresentTable& GetSkillPresentTable() {
  static CSkillPresentTable table;
  return table;
}

bool GetSkillPresentInfo(uint32_t id, SSkillPresentInfo& info) { return GetSkillPresentTable().CopyRow(id, info); }

const SSkillPresentInfo* FindSkillPresent(uint32_t id) {
  static CTableRowCache<uint32_t, SSkillPresentInfo> cache;
  return cache.Find(id, GetSkillPresentInfo);
}
