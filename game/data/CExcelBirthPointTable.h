#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// A named position on a map, a row of "BirthPoint.txt".
struct SBirthPointInfo {
  void Clear() { *this = SBirthPointInfo(); }

  int32_t m_nID = -1;  // the key
  float m_fX = 0;      // map units
  float m_fY = 0;
};

class CExcelBirthPointTable : public CExcelTextTableMap<int32_t, SBirthPointInfo> {
 public:
  void ReadDataFromMemery() override;
  // False, out untouched, when absent.
  bool GetBirthPointInfo(int32_t id, SBirthPointInfo& out) const { return CopyRow(id, out); }
};

CExcelBirthPointTable& GetExcelBirthPointTable();
