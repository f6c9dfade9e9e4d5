#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of an attribute-growth file: ten growth values of one level.
struct SExcelAttrGrowth {
  static constexpr int kValueCount = 10;

  SExcelAttrGrowth() { Clear(); }
  void Clear();

  uint32_t m_nLevel;              // column 0, the key
  float m_fValues[kValueCount];   // columns 1 to 10: value columns 0 to 9
};

// The five growth curves "AttrGrowth_Skill.txt", "AttrGrowth_HP.txt",
// "AttrGrowth_AP.txt", "AttrGrowth_DP.txt" and "AttrGrowth_Other.txt", one object each.
class CAttrGrowthTable : public CExcelTextTableMap<int32_t, SExcelAttrGrowth> {
 public:
  void ReadDataFromMemery() override;
  // Value column 0 to 9 of the row of level; 0 for another column or an absent level.
  float GetValue(int32_t level, int column) const;
};

CAttrGrowthTable& GetAttrGrowthTable_Skill();
CAttrGrowthTable& GetAttrGrowthTable_HP();
CAttrGrowthTable& GetAttrGrowthTable_AP();
CAttrGrowthTable& GetAttrGrowthTable_DP();
CAttrGrowthTable& GetAttrGrowthTable_Other();

// The curve of a description's growth type: 0 HP, 1 AP, 2 DP, 3 Other,
// 4 Skill; null for any other type.
CAttrGrowthTable* GetAttrGrowthTableByType(int type);
