/*
 * Loads the mission rows into one shared table and derives from a row its stage count, its time
 * rating and the name of its placement file. The derived values are computed from the row's own
 * fields on each call, so they also work on a copied row.
 */
#include "game/data/CMissionSelTable.h"

#include "game/data/TableLineReader.h"
#include "game/data/TextFormat.h"

namespace {

constexpr uint32_t kOwnPlacementFileKey = 10005;

bool IsSet(int32_t value) { return value != 0 && value != -1; }

}  // namespace

// Column 31 counts only when both columns before it are set: settings 5, 0, 7 give 1 stage, not 2.
int SExcelMissionSel::GetStageCount() const {
  if (!IsSet(m_nStageSettings[0]) || !IsSet(m_nStageSettings[1])) return 1;
  return IsSet(m_nStageSettings[2]) ? 3 : 2;
}

// With a reference of 120 seconds, 119 rates 3, 120 to 240 rate 2 and 241 rates 1. Doubling in 64
// bits keeps a large reference from overflowing.
int SExcelMissionSel::GetTimeRating(int seconds) const {
  if (seconds < m_nRatingTime) return 3;
  if (static_cast<int64_t>(seconds) <= 2 * static_cast<int64_t>(m_nRatingTime)) return 2;
  return 1;
}

// The number in column 27 enters the name only with key 10005, where 12 gives "Mission_12.txt";
// with other keys it just has to differ from -1.
std::string SExcelMissionSel::GetPlacementFile() const {
  if (m_nPlacementFile == -1) return {};
  if (m_nPlacementKey1 == kOwnPlacementFileKey) return FormatToString("Mission_%d.txt", m_nPlacementFile);
  return "MissionInfo.txt";
}

void CMissionSelTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelMissionSel& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_strName);
    cell(2, row.m_nCols2);
    cell(5, row.m_byCol5);
    cell(6, row.m_nPlacementKey1);
    cell(7, row.m_nPlacementKey2);
    cell(8, row.m_byCol8);
    cell(9, row.m_nCols9);
    cell(15, row.m_nCol15);
    cell(16, row.m_nCols16);
    cell(21, row.m_fCol21);
    cell(22, row.m_nGoalDisplay);
    cell(23, row.m_nGoalValue);
    cell(24, row.m_nRatingTime);
    cell(25, row.m_nCol25);
    cell(26, row.m_nCol26);
    cell(27, row.m_nPlacementFile);
    cell(28, row.m_nCol28);
    cell(29, row.m_nStageSettings);
    cell(32, row.m_nCol32);
  });
}

CMissionSelTable& GetMissionSelTable() {
  static CMissionSelTable table;
  return table;
}

bool GetMissionSel(int32_t id, SExcelMissionSel& out) { return GetMissionSelTable().GetMissionSel(id, out); }
