/*
 * Reads the skill templates and ties each one to its presentation row and logic rows while its
 * line is parsed. The links are pointers into the caches behind FindSkillPresent and
 * FindSkillLgcDataInfo, which keep their rows for the program's life, so copies of a template can
 * share them. Both of those tables must be loaded first: a link that fails here stays null in the
 * row.
 */
#include "game/data/CSkillTemplateTable.h"

#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CTableRowCache.h"
#include "game/data/TableColumnRuns.h"

#include <algorithm>

namespace {

// Column 15 of the template, zeroed for templates of kind 1.
constexpr int kKindClearedColumn = 15;

}  // namespace

void SSkillTemplate::Clear() {
  m_nID = m_nNameTextID = m_nDescTextID = m_nKind = m_nValue4 = m_nValue5 = -1;
  m_nHonourCostIndex = m_nNeedLevel = m_nMoneyCostIndex = -1;
  std::ranges::fill(m_Values9To25, -1);
  m_nPresentID = m_nLgcDataID = m_nLgcDataValue = -1;
  std::ranges::fill(m_SubLgcDataIDs, -1);
  m_nValue38 = -1;
  m_pPresentInfo = nullptr;
  std::ranges::fill(m_pLgcData, nullptr);
}

void CSkillTemplateTable::ReadDataFromMemery() {
  ReadRows([this](int line, SSkillTemplate& row) {
    m_Table.GetInt(line, 0, &row.m_nID, -1);
    m_Table.GetInt(line, 1, &row.m_nNameTextID, -1);
    m_Table.GetInt(line, 2, &row.m_nDescTextID, -1);
    m_Table.GetInt(line, 3, &row.m_nKind, -1);
    m_Table.GetInt(line, 4, &row.m_nValue4, -1);
    m_Table.GetInt(line, 5, &row.m_nValue5, -1);
    m_Table.GetInt(line, 6, &row.m_nHonourCostIndex, -1);
    m_Table.GetInt(line, 7, &row.m_nNeedLevel, -1);
    m_Table.GetInt(line, 8, &row.m_nMoneyCostIndex, -1);
    ReadIntRun(m_Table, line, 9, row.m_Values9To25);
    m_Table.GetInt(line, 26, &row.m_nPresentID, -1);
    // An empty cell leaves -1, which the cast turns into all bits set, the key the cache answers
    // with null.
    row.m_pPresentInfo = FindSkillPresent(static_cast<uint32_t>(row.m_nPresentID));
    m_Table.GetInt(line, 27, &row.m_nLgcDataID, -1);
    row.m_pLgcData[0] = FindSkillLgcDataInfo(static_cast<uint32_t>(row.m_nLgcDataID));
    m_Table.GetInt(line, 28, &row.m_nLgcDataValue, -1);
    ReadIntRun(m_Table, line, 29, row.m_SubLgcDataIDs);
    if (!IsLifeSkillID(row.m_nID)) {
      for (int k = 0; k < SSkillTemplate::kSubLgcCount; ++k) {
        // Slot 0 holds the main row, so further id k goes to slot 1 + k: column 29 to slot 1,
        // column 37 to slot 9.
        row.m_pLgcData[1 + k] = FindSkillLgcDataInfo(static_cast<uint32_t>(row.m_SubLgcDataIDs[k]));
      }
    }
    // Index 15 - 9 = 6 of the run. This must follow the ReadIntRun above, which would otherwise
    // overwrite the zero with the cell.
    if (row.m_nKind == 1) row.m_Values9To25[kKindClearedColumn - 9] = 0;
    m_Table.GetInt(line, 38, &row.m_nValue38, -1);
  });
}

CSkillTemplateTable& GetSkillTemplateTable() {
  static CSkillTemplateTable table;
  return table;
}

bool GetSkillTemplate(uint32_t id, SSkillTemplate& skill) { return GetSkillTemplateTable().CopyRow(id, skill); }

const SSkillTemplate* FindSkillTemplate(uint32_t id) {
  static CTableRowCache<uint32_t, SSkillTemplate> cache;
  return cache.Find(id, GetSkillTemplate);
}
