#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A row of "RandomName.txt". Row 0 holds, as decimal texts, the length of each
// column's list; rows 1 to that length hold the entries: column 1 surnames,
// columns 2 and 4 given names for sex 1, columns 3 and 5 for the other sex.
struct SRandomName {
  void Clear() { *this = SRandomName(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  std::string m_strNames[5];    // 1-5
};

class CExcelRandomNameTable : public CExcelTextTableMap<uint32_t, SRandomName> {
 public:
  void ReadDataFromMemery() override;
  // The stored row, or null.
  const SRandomName* GetRandomName(uint32_t id) const;
};

extern CExcelRandomNameTable g_RandomNameTable;
