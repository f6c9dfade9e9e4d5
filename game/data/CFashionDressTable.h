#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// A fashion dress, a row of "FashionDress.txt": columns 7, 9 … 25 are the
// attribute kinds of ten bonuses and columns 8, 10 … 26 their values.
struct SExcelFashionDress {
  void Clear() { *this = SExcelFashionDress(); }
  // The value paired with the first of the ten kinds that equals kind; 0 when none does.
  int32_t GetBonus(int32_t kind) const;

  int32_t m_nID = -1;                   // 0, the key
  int32_t m_nProfession = -1;           // 1
  int32_t m_nVipLevel = -1;             // 2: icon grey below it; 0 on a profession's default dress
  int32_t m_nFigure = -1;               // 3: the figure the dress puts on
  int32_t m_nItemValues[2] = {-1, -1};  // 4, 5: copied into the icon's item record
  int32_t m_nDescText = -1;             // 6: text id of the description
  int32_t m_nKinds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t m_nValues[10] = {};
};

class CFashionDressTable : public CExcelTextTableMap<int32_t, SExcelFashionDress> {
 public:
  void ReadDataFromMemery() override;
  // Id 0 is taken as 1. Clears out, then copies the row; false (out cleared) when absent.
  bool GetFashionDress(int32_t id, SExcelFashionDress& out) const;
  // A profession's default dress: the first row in id order of that
  // profession with VIP level 0; null when there is none.
  const SExcelFashionDress* FindDefaultDress(int32_t profession) const;
};

CFashionDressTable& GetFashionDressTable();
// The lookup on that table.
bool GetFashionDress(int32_t id, SExcelFashionDress& out);
