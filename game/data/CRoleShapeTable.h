#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A figure shape, a row of "RoleShape.txt"; loaded and kept, its columns are
// carried as they are.
struct SRoleShape {
  void Clear() { *this = SRoleShape(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  uint32_t m_nCol1 = UINT32_MAX;
  uint8_t m_byCol2 = 0;
  std::string m_strCol3;
  uint32_t m_nCol4 = UINT32_MAX;
  float m_fCol5 = 0;
  uint8_t m_byCol6 = 1;
  float m_fCol7 = 1.0f;
  uint32_t m_nCol8 = UINT32_MAX;
  float m_fCol9 = 1.0f;
};

class CRoleShapeTable : public CExcelTextTableMap<int32_t, SRoleShape> {
 public:
  void ReadDataFromMemery() override;
};

CRoleShapeTable& GetRoleShapeTable();
