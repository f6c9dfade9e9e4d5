/*
 * Keeps the world-boss activities by id and also serves them by position, copying the row out.
 */
#include "game/data/CExcelWorldBossActivityTable.h"

#include "game/data/TableLineReader.h"
#include "game/data/TableRowOrder.h"
#include "game/data/TextFormat.h"

CExcelWorldBossActivityTable g_WorldBossActivityTable;

std::string SWorldBossActivityInfo::GetStartTimeText() const {
  // Splits hours * 100 + minutes: 905 gives 9 and 5, padded to "09:05".
  return FormatToString("%02d:%02d", static_cast<int>(m_nStartTime / 100),
                        static_cast<int>(m_nStartTime % 100));
}

void CExcelWorldBossActivityTable::ReadDataFromMemery() {
  ReadRows([this](int line, SWorldBossActivityInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nStartTime);
    cell(2, row.m_nLevel);
    cell(3, row.m_nTitleText);
    cell(4, row.m_nDescText);
    cell(5, row.m_nRewardText);
    // No column fills m_pCellNode, so it is null in a freshly loaded row.
    cell(6, row.m_strPicture);
  });
}

bool CExcelWorldBossActivityTable::GetActivityInfo(size_t n, SWorldBossActivityInfo& out) const {
  return CopyRowAt(m_Map, n, out);
}
