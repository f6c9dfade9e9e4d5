#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "RoleDefaultSkill.txt": the skills a new role starts with.
struct SRoleBornSkillInfo {
  static constexpr int kSkillCount = 10;

  SRoleBornSkillInfo() { Clear(); }
  void Clear();

  uint32_t m_nID;                        // column 0, the key
  uint32_t m_SkillIDs[kSkillCount];      // columns 1 to 10; all bits set when empty
};

// "RoleDefaultSkill.txt".
class CRoleDefaultSkillTable : public CExcelTextTableMap<int32_t, SRoleBornSkillInfo> {
 public:
  void ReadDataFromMemery() override;
};

CRoleDefaultSkillTable& GetRoleDefaultSkillTable();
