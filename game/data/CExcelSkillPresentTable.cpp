/*
 * Loads sixteen text columns per skill into rows keyed by column 0 and looks them up by id.
 * Columns are read by fixed number, so a column moved in the file must be moved here too.
 */
#include "game/data/CExcelSkillPresentTable.h"

CExcelSkillPresentTable g_ExcelSkillPresentTable;

void SExcelSkillPresent::Clear() {
  m_nID = m_nKind = UINT32_MAX;
  m_fAreaDuration = m_fProjectileSpin = m_fProjectileRotation = m_fProjectileScale = 0.0f;
  m_fAreaOffsetX = m_fAreaOffsetY = 0.0f;
  m_strStrikeEffect1.clear();
  m_strStrikeEffect2.clear();
  m_strFlyEffect.clear();
  m_strHitEffect.clear();
  m_strCaptionImage.clear();
}

void CExcelSkillPresentTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelSkillPresent& row) {
    // A line may stop early, as missing cells take the defaults: one ending after column 4 gets
    // zero floats and empty names.
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetULong(line, 1, &row.m_nKind, UINT32_MAX);
    m_Table.GetULong(line, 2, &row.m_nTargetShow, UINT32_MAX);
    m_Table.GetULong(line, 3, &row.m_nCaptionKind, UINT32_MAX);
    m_Table.GetULong(line, 4, &row.m_nAreaMode, UINT32_MAX);
    m_Table.GetFloat(line, 5, &row.m_fAreaDuration, 0.0f);
    m_Table.GetFloat(line, 6, &row.m_fProjectileSpin, 0.0f);
    m_Table.GetFloat(line, 7, &row.m_fProjectileRotation, 0.0f);
    m_Table.GetFloat(line, 8, &row.m_fProjectileScale, 0.0f);
    m_Table.GetFloat(line, 9, &row.m_fAreaOffsetX, 0.0f);
    m_Table.GetFloat(line, 10, &row.m_fAreaOffsetY, 0.0f);
    m_Table.GetString(line, 11, &row.m_strStrikeEffect1, "");
    m_Table.GetString(line, 12, &row.m_strStrikeEffect2, "");
    m_Table.GetString(line, 13, &row.m_strFlyEffect, "");
    m_Table.GetString(line, 14, &row.m_strHitEffect, "");
    m_Table.GetString(line, 15, &row.m_strCaptionImage, "");
  });
}

const SExcelSkillPresent* CExcelSkillPresentTable::GetSkillPresent(uint32_t id) const {
  const auto found = m_Map.find(id);
  // The pointer leads into m_Map, so it must not be kept across Clear or a reload.
  return found == m_Map.end() ? nullptr : &found->second;
}
