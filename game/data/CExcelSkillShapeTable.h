#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of the skill shape table: an id and two values. No start-up file
// loads into this table.
struct SExcelSkillShape {
  SExcelSkillShape() { Clear(); }
  void Clear() {
    m_nID = UINT32_MAX;
    m_fValue1 = m_fValue2 = 0.0f;
  }

  uint32_t m_nID;  // column 0, the key
  float m_fValue1;  // 1
  float m_fValue2;  // 2
};

class CExcelSkillShapeTable : public CExcelTextTableMap<uint32_t, SExcelSkillShape> {
 public:
  void ReadDataFromMemery() override;
};

extern CExcelSkillShapeTable g_ExcelSkillShapeTable;
