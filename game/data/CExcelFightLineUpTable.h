#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A row of "FightLineUp.txt": four numbers (the first is the key) and a text.
struct SExcelFightLineUp {
  void Clear() { *this = SExcelFightLineUp(); }

  uint32_t m_nValues[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  std::string m_strText;
};

// A row of "FightLineUpTotal.txt": the key and twelve numbers.
struct SExcelFightLineUpTotal {
  void Clear() { *this = SExcelFightLineUpTotal(); }

  uint32_t m_nID = UINT32_MAX;
  uint32_t m_nValues[12] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX,
                            UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

// Fight line-ups and their totals: loaded and kept for the process's life.
class CExcelFightLineUpTable : public CExcelTextTableMap<uint32_t, SExcelFightLineUp> {
 public:
  void ReadDataFromMemery() override;
};

class CExcelFightLineUpTotalTable : public CExcelTextTableMap<uint32_t, SExcelFightLineUpTotal> {
 public:
  void ReadDataFromMemery() override;
};

extern CExcelFightLineUpTable g_FightLineUpTable;
extern CExcelFightLineUpTotalTable g_FightLineUpTotalTable;
