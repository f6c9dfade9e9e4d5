#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// A gem combination, a row of "GemCombination.txt": four attribute entries,
// entry i in columns 1 + 3i (kind), 2 + 3i (a second value), 3 + 3i (factor).
// The key is the sum over the inlaid gems of 10000, 1000, 100, 10 or 1 for
// gem grades 1 to 5.
struct SGemCombination {
  void Clear() { *this = SGemCombination(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  uint32_t m_nKinds[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  uint32_t m_nSeconds[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  uint32_t m_nFactors[4] = {};
};

// The carving values of a carve level, a row of "GemCombinationInfo.txt":
// columns 0-13 read as floats (value 0 is the level itself).
struct SExcelGemCarveInfo {
  void Clear() { *this = SExcelGemCarveInfo(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  float m_fValues[14] = {};
};

class CGemCarveValueTable : public CExcelTextTableMap<int32_t, SGemCombination> {
 public:
  void ReadDataFromMemery() override;
  // Copies the row; false with out cleared when absent.
  bool GetGemCombination(int32_t key, SGemCombination& out) const;
};

class CGemCarveInfoTable : public CExcelTextTableMap<int32_t, SExcelGemCarveInfo> {
 public:
  void ReadDataFromMemery() override;
  // Value k of the level's row; 0 for k outside 0-13 or an absent level.
  float GetCarveValue(int32_t level, int k) const;
};

CGemCarveValueTable& GetGemCarveValueTable();
CGemCarveInfoTable& GetGemCarveInfoTable();
