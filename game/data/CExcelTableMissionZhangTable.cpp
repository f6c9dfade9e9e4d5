/*
 * Counts the pages a player's known chapters fill, capped at the lines loaded.
 */
#include "game/data/CExcelTableMissionZhangTable.h"

#include <algorithm>

CExcelTableMissionZhangTable g_MissionZhangTable;
CExcelTableMissionZhangTable g_JYMissionZhangTable;

int CExcelTableMissionZhangTable::GetPageCount(int knownChapters) const {
  const int shown = std::min(knownChapters, m_Table.GetMaxLn());
  // Rounds up: 5 chapters give 1 page, 6 give (6 - 1) / 5 + 1 = 2.
  return shown < 1 ? 1 : (shown - 1) / kChaptersPerPage + 1;
}
