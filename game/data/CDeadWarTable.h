#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstddef>
#include <cstdint>

// A level band of the dead war, a row of "DeadWar.txt": the band and the
// monster scaling factors of the three groups.
struct SDeadWar {
  void Clear() { *this = SDeadWar(); }

  int32_t m_nID = 0;                // 0, the key
  int32_t m_nMinLevel = 0;          // 1
  int32_t m_nMaxLevel = 0;          // 2
  int32_t m_nFirstValues[3] = {};   // 3, 5, 7 for groups 0-2
  int32_t m_nSecondValues[3] = {};  // 4, 6, 8
  float m_fFactors[6] = {};         // 9-14: base and per-stage factor of each group
};

// Stage opponents of the dead war, a row of "WarMonster.txt": five weighted
// candidates for one group slot of one stage.
struct DeadWarConfig {
  void Clear() { *this = DeadWarConfig(); }

  int32_t m_nID = 0;                // 0, the key
  int32_t m_nStage = 0;             // 1
  int32_t m_nSlot = 0;              // 2: 1, 2 or 3; other values leave the row out
  int32_t m_nFirstValues[5] = {};   // 3, 6, 9, 12, 15
  int32_t m_nSecondValues[5] = {};  // 4, 7, 10, 13, 16
  int32_t m_nWeights[5] = {};       // 5, 8, 11, 14, 17
};

// Both tables are also read line by line, in file order with duplicates.
class CDeadWarTable : public CExcelTextTableMap<int32_t, SDeadWar> {
 public:
  void ReadDataFromMemery() override;
  // Line n of the file, every column read; false when n is not a line.
  bool GetDeadWarByLine(int n, SDeadWar& out) const;
  size_t GetSize() const { return m_Map.size(); }

 private:
  void ReadLine(int line, SDeadWar& row) const;
};

class CDeadWarConfigTable : public CExcelTextTableMap<int32_t, DeadWarConfig> {
 public:
  void ReadDataFromMemery() override;
  bool GetDeadWarConfigByLine(int n, DeadWarConfig& out) const;
  size_t GetSize() const { return m_Map.size(); }

 private:
  void ReadLine(int line, DeadWarConfig& row) const;
};

CDeadWarTable& GetDeadWarTable();
CDeadWarConfigTable& GetDeadWarConfigTable();
// The line lookups on those tables.
bool GetDeadWarByLine(int n, SDeadWar& out);
bool GetDeadWarConfigByLine(int n, DeadWarConfig& out);
