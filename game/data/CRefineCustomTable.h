#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// The refine cost of one level, a row of "EquipConsume.txt", for equipment
// qualities 2-6 (columns 4, 3, 2, 1 and 5), kept by quality.
struct SRefineCustomInfo {
  void Clear() { *this = SRefineCustomInfo(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the refine level, the key
  uint32_t m_nCosts[8] = {};    // slot q: quality q; 0, 1 and 7 stay 0
};

class CRefineCustomTable : public CExcelTextTableMap<int32_t, SRefineCustomInfo> {
 public:
  void ReadDataFromMemery() override;
  // Copies the row; false with out cleared when absent.
  bool GetRefineCustom(int32_t level, SRefineCustomInfo& out) const;
  // What refining to level n costs in all: the quality's costs of levels 1 to
  // n - 1 (absent levels add nothing); 0 for a quality outside 2-6.
  uint64_t GetTotalCost(int32_t level, int quality) const;
  // The level that a total spent on refining reaches: from 1, one more for
  // each level 0, 1, … (up to the row count - 1) whose cost, added to the
  // costs before it, the total still covers; 1 for a quality outside 2-6.
  uint8_t GetLevelByCost(uint32_t total, int quality) const;
};

CRefineCustomTable& GetRefineCustomTable();
