#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of a proficiency file: the thirty costs of one skill level. A skill
// template names one of them by a 0-based index: in "ProficiencyConfig.txt"
// the honour a level costs, in "ProficiencyConfig_Money.txt" the silver.
struct SSkillProficiencyConfigInfo {
  static constexpr int kCostCount = 30;

  SSkillProficiencyConfigInfo() { Clear(); }
  void Clear();

  uint32_t m_nLevel;               // column 0, the key
  uint32_t m_Costs[kCostCount];    // columns 1 to 30; all bits set when empty
};

// Both proficiency files, one object each.
class CSkillProficiencyConfigTable : public CExcelTextTableMap<uint32_t, SSkillProficiencyConfigInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

// "ProficiencyConfig.txt" (honour) and "ProficiencyConfig_Money.txt" (silver).
CSkillProficiencyConfigTable& GetSkillProficiencyConfigTable();
CSkillProficiencyConfigTable& GetSkillProficiencyConfigTable_Money();

// Copy the row of a skill level (0, a skill not learned yet, is taken as 1)
// into info; false, info unchanged, when absent.
bool GetSkillProficiencyConfig(uint32_t level, SSkillProficiencyConfigInfo& info);
bool GetSkillProficiencyConfig_Money(uint32_t level, SSkillProficiencyConfigInfo& info);
// The kept copy of the honour row of level (0 finds the row of 1, kept under
// 0); null for -1 or an absent level.
const SSkillProficiencyConfigInfo* FindSkillProficiencyConfig(uint32_t level);
