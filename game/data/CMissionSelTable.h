#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A playable mission, a row of "MissionSel.txt". Columns the game data does
// not interpret are kept by column number.
struct SExcelMissionSel {
  void Clear() { *this = SExcelMissionSel(); }

  // Stages of the mission: 1 when column 29 or 30 is 0 or -1, else 3 when
  // column 31 is set (neither 0 nor -1) and 2 when not.
  int GetStageCount() const;
  // 3 for a mission finished in fewer seconds than the reference time, 2 in
  // at most twice as many, 1 later.
  int GetTimeRating(int seconds) const;
  // The mission's own placement file in the data-table folder: "" when it
  // has none (column 27 is -1), "Mission_<n>.txt" for placement key 10005,
  // else "MissionInfo.txt".
  std::string GetPlacementFile() const;

  uint32_t m_nID = UINT32_MAX;                                  // 0, the key
  std::string m_strName;                                        // 1 (GBK)
  uint32_t m_nCols2[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};  // 2-4
  uint8_t m_byCol5 = 255;
  uint32_t m_nPlacementKey1 = UINT32_MAX;  // 6: first mission key of its placement rows
  uint32_t m_nPlacementKey2 = UINT32_MAX;  // 7: second mission key of its placement rows
  uint8_t m_byCol8 = 255;
  uint32_t m_nCols9[6] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};  // 9-14
  int32_t m_nCol15 = -1;
  uint32_t m_nCols16[5] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};  // 16-20
  float m_fCol21 = 0;
  int32_t m_nGoalDisplay = -1;  // 22: 1 kill counter, 2 battle timer
  int32_t m_nGoalValue = -1;    // 23
  int32_t m_nRatingTime = -1;   // 24: reference seconds of the time rating
  int32_t m_nCol25 = -1;
  int32_t m_nCol26 = -1;
  int32_t m_nPlacementFile = -1;  // 27: number of its placement file, -1 none
  int32_t m_nCol28 = -1;
  int32_t m_nStageSettings[3] = {-1, -1, -1};  // 29-31
  int32_t m_nCol32 = -1;
};

class CMissionSelTable : public CExcelTextTableMap<int32_t, SExcelMissionSel> {
 public:
  void ReadDataFromMemery() override;
  // Clears out, then copies the mission's row; false (out cleared) when absent.
  bool GetMissionSel(int32_t id, SExcelMissionSel& out) const {
    out.Clear();
    return CopyRow(id, out);
  }
};

CMissionSelTable& GetMissionSelTable();
// The same lookup on the mission table.
bool GetMissionSel(int32_t id, SExcelMissionSel& out);
