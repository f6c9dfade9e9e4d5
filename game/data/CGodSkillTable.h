#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// One row of "GodSkill.txt", a god skill of the heroes.
struct SGodSkill {
  SGodSkill() { Clear(); }
  // Ids all bits set, floats 0, texts empty.
  void Clear();

  uint32_t m_nID;              // column 0, the key
  uint32_t m_Values1To6[6];    // columns 1 to 6
  float m_fValue7;             // 7
  float m_fValue8;             // 8
  std::string m_strText9;      // 9
  std::string m_strText10;     // 10
};

// "GodSkill.txt".
class CGodSkillTable : public CExcelTextTableMap<int32_t, SGodSkill> {
 public:
  void ReadDataFromMemery() override;
  // Reads the columns of line into skill; false, nothing read, for a negative
  // line or one above GetMaxLn.
  bool ReadGodSkill(int line, SGodSkill& skill) const;
  // Copies the row of id into skill and returns true; when absent, clears
  // skill and returns false.
  bool GetGodSkill(int32_t id, SGodSkill& skill) const;
};

CGodSkillTable& GetGodSkillTable();
