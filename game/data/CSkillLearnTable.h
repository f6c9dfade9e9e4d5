#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One learnable skill of a learning group.
struct SSkillLearnBaseInfo {
  SSkillLearnBaseInfo() { Clear(); }
  void Clear() {
    m_nSkillID = UINT32_MAX;
    m_nValue = 0;
  }

  uint32_t m_nSkillID;  // all bits set or 0: an empty slot
  int32_t m_nValue;
};

// One row of "SkillLearn.txt": the skills of one learning group (the skill
// pages use the profession as the group id).
struct SSkillLearnInfo {
  static constexpr int kSkillCount = 60;

  SSkillLearnInfo() { Clear(); }
  void Clear();

  uint32_t m_nID;                          // column 0, the key
  SSkillLearnBaseInfo m_Skills[kSkillCount];  // entry k: skill id 1 + 2k, value 2 + 2k
};

// "SkillLearn.txt".
class CSkillLearnTable : public CExcelTextTableMap<uint32_t, SSkillLearnInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillLearnTable& GetSkillLearnTable();

// Copies the row of the learning group id into info; false, info unchanged, when absent.
bool GetSkillLearnInfo(uint32_t id, SSkillLearnInfo& info);
