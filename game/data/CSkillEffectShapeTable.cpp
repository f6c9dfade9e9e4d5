/*
 * Loads effect shapes, splitting paired columns into separate arrays for first and second members,
 * and gives rows out by copy or by pointer to a kept copy.
 */
#include "game/data/CSkillEffectShapeTable.h"

#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SSkillEffectShapeInfo::Clear() {
  m_nID = -1;
  std::ranges::fill(m_FirstOf3, -1);
  std::ranges::fill(m_SecondOf3, -1);
  std::ranges::fill(m_FirstOf4, -1);
  std::ranges::fill(m_SecondOf4, -1);
  std::ranges::fill(m_Values15To21, -1);
  std::ranges::fill(m_FirstOf2, -1);
  std::ranges::fill(m_SecondOf2, -1);
}

void CSkillEffectShapeTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillEffectShapeInfo& row) {
    m_Table.GetInt(line, 0, &row.m_nID, -1);
    // The last argument is the column step. Starting at 1 and at 2 with step 2, these two runs
    // interleave: 1, 3, 5 and 2, 4, 6. Pair k therefore has the same index in both arrays.
    ReadIntRun(m_Table, line, 1, row.m_FirstOf3, 2);
    ReadIntRun(m_Table, line, 2, row.m_SecondOf3, 2);
    ReadIntRun(m_Table, line, 7, row.m_FirstOf4, 2);
    ReadIntRun(m_Table, line, 8, row.m_SecondOf4, 2);
    // These seven columns are not paired, so the run goes without a step and ends right before the
    // pairs at 22.
    ReadIntRun(m_Table, line, 15, row.m_Values15To21);
    ReadIntRun(m_Table, line, 22, row.m_FirstOf2, 2);
    ReadIntRun(m_Table, line, 23, row.m_SecondOf2, 2);
  });
}

CSkillEffectShapeTable& GetSkillEffectShapeTable() {
  static CSkillEffectShapeTable table;
  return table;
}

bool GetSkillEffectShapeInfo(uint32_t id, SSkillEffectShapeInfo& info) {
  return GetSkillEffectShapeTable().CopyRow(id, info);
}

const SSkillEffectShapeInfo* FindSkillEffectShapeInfo(uint32_t id) {
  // Static, so a returned pointer refers to a row that stays after the call.
  static CTableRowCache<uint32_t, SSkillEffectShapeInfo> cache;
  return cache.Find(id, GetSkillEffectShapeInfo);
}
