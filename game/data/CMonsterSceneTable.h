#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A monster placement row of a mission file ("MissionInfo.txt" or
// "Mission_<n>.txt"): which monster, where, how many, and when. Columns the
// game data does not interpret are named by their column.
struct SMonsterScene {
  // Every column field at its cell default; the run-time fields -1, 0, 0.
  void Clear() { *this = SMonsterScene(); }

  uint32_t m_nID = UINT32_MAX;         // 0, the key
  uint32_t m_nMonsterID = UINT32_MAX;  // 1: row of the monster table
  uint32_t m_nCol2 = UINT32_MAX;
  uint32_t m_nCol3 = UINT32_MAX;
  uint32_t m_nBirthPointID = UINT32_MAX;  // 4: row of the birth-point table
  uint8_t m_byReady = 255;                // 5: the group may spawn
  uint32_t m_nCount = UINT32_MAX;         // 6: monsters of the row (an empty cell: 0)
  int32_t m_nCol7 = -1;
  uint32_t m_nCol8 = UINT32_MAX;
  uint8_t m_byGroupKind = 255;  // 9: kinds 8-11 are held back at the start
  uint32_t m_nCol10 = UINT32_MAX;
  uint32_t m_nAISwitch = UINT32_MAX;  // 11: 4 runs the monster without AI
  uint32_t m_nCol12 = UINT32_MAX;
  uint32_t m_nCol13 = UINT32_MAX;
  uint32_t m_nCol14 = UINT32_MAX;
  uint8_t m_byCol15 = 255;
  uint32_t m_nCol16 = UINT32_MAX;
  uint32_t m_nCol17 = UINT32_MAX;
  uint8_t m_byMonsterType = 255;  // 18
  uint8_t m_byCol19 = 255;
  uint32_t m_nFirstCount = UINT32_MAX;  // 20: monsters marked first of the group (an empty cell: 0)
  uint32_t m_nCol21 = UINT32_MAX;
  uint32_t m_nLink = UINT32_MAX;  // 22: the group spawned at a monster's place, -1 none
  float m_fCol23 = 0;
  float m_fCol24 = 0;
  uint32_t m_nCol25 = UINT32_MAX;
  uint32_t m_nCol26 = UINT32_MAX;
  uint8_t m_byCol27 = 255;
  float m_fCol28 = 0;
  uint8_t m_byCol29 = 255;
  float m_fCol30 = 0;
  int32_t m_nReleaseStep = -1;   // 31: step at which a held group is released
  int32_t m_nReleaseStage = -1;  // 32: stage (1-3) at which it is released
  int32_t m_nCol33 = -1;
  int32_t m_nCol34 = -1;
  int32_t m_nCol35 = -1;
  int32_t m_nCol36 = -1;
  int32_t m_nCol37 = -1;
  int32_t m_nMissionKey2 = -1;  // 38: the mission (or dead-war stage) of the row
  int32_t m_nMissionKey1 = -1;  // 39: must equal the running mission's first key
  std::string m_strTalk1;       // 40
  std::string m_strTalk2;       // 41
  int32_t m_nTalkTime = -1;     // 42: 1 or more sets the talk texts
  // Run-time values of the world scene, filled by no column.
  int32_t m_nRefreshID = -1;
  uint8_t m_byFirst = 0;
  uint16_t m_wRunValue = 0;
};

// A wave entry of the mission scene: one monster of a placement row, with
// its wave index (also the spawned monster's refresh id), whether it is one
// of the row's counted monsters, whether its monster stands on the map, the
// copy of column 7 taken when it spawns, its level and its number in the row.
struct SMonsterSceneEx : SMonsterScene {
  uint32_t m_nWaveIndex = UINT32_MAX;
  bool m_bCounted = false;
  uint8_t m_bySpawned = 0;
  int32_t m_nExtra = 0;
  int32_t m_nCol7Copy = -1;
  uint8_t m_byLevel = 0;
  uint32_t m_nNumber = 0;
};

// The placement table of the running mission, a member of the mission scene
// reloaded for each mission (a reload drops the rows of the previous one).
// Callers walk GetMap(), or ask GetMonsterSceneByIndex below GetMap().size().
class CMonsterSceneTable : public CExcelTextTableMap<int32_t, SMonsterScene> {
 public:
  void ReadDataFromMemery() override;
  // The n-th row in ascending key order; false when n is not below the row count.
  bool GetMonsterSceneByIndex(size_t n, SMonsterScene& out) const;
};
