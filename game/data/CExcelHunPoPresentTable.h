#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// One row of "HunPoPresent.txt": the looping frame animation of a fate soul,
// played on the soul's icon.
struct SExcelHunPoPresent {
  SExcelHunPoPresent() { Clear(); }
  void Clear() {
    m_nID = UINT32_MAX;
    m_strAnimation.clear();
  }

  uint32_t m_nID;              // column 0, the key: the soul's picture number
  std::string m_strAnimation;  // 1
};

// "HunPoPresent.txt".
class CExcelHunPoPresentTable : public CExcelTextTableMap<uint32_t, SExcelHunPoPresent> {
 public:
  void ReadDataFromMemery() override;
  // The row of id inside the table, or null.
  const SExcelHunPoPresent* GetHunPoPresent(uint32_t id) const;
};

extern CExcelHunPoPresentTable g_ExcelHunPoPresentTable;
