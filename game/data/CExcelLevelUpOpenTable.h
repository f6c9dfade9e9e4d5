#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <vector>

// A feature that opens at a player level, a row of "LevelUpOpen.txt".
struct SLevelUpOpenInfo {
  void Clear() { *this = SLevelUpOpenInfo(); }

  uint32_t m_nID = UINT32_MAX;     // 0, the key
  uint32_t m_nLevel = UINT32_MAX;  // 1: the level it opens at
  uint32_t m_nIcon = UINT32_MAX;   // 2: the item icon that pictures it
};

class CExcelLevelUpOpenTable : public CExcelTextTableMap<uint32_t, SLevelUpOpenInfo> {
 public:
  // The ceiling of the search for the next opening level.
  static constexpr uint32_t kNoNextLevel = 100000;

  void ReadDataFromMemery() override;
  // Replaces out with the rows of the level, in key order.
  void GetOpenListByLevel(uint32_t level, std::vector<SLevelUpOpenInfo>& out) const;
  // Replaces out with the rows of the lowest level above the given one (below
  // 100000), in key order; without one, the rows of level 100000.
  void GetNextOpenList(uint32_t level, std::vector<SLevelUpOpenInfo>& out) const;
};

extern CExcelLevelUpOpenTable g_LevelUpOpenTable;
