#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A monster template, a row of "MonsterAttr.txt".
struct SMonsterAttr {
  // Ids -1, texts empty, level 0, byte 1 0, byte 2 255, columns 8-16 -1.
  void Clear() { *this = SMonsterAttr(); }

  uint32_t m_nID = UINT32_MAX;                                     // 0, the key
  uint32_t m_nRoleAttrID = UINT32_MAX;                             // 1: row of the role attribute tables
  std::string m_strName;                                           // 2 (GBK)
  std::string m_strTitle;                                          // 3
  std::string m_strText3;                                          // 4
  int32_t m_nLevel = 0;                                            // 5: a fighter needs 1 or more
  uint8_t m_byValue1 = 0;                                          // 6
  uint8_t m_byValue2 = 255;                                        // 7
  uint32_t m_nSkillIDs[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};  // 8-10: the first is a big hero's skill
  uint32_t m_nFighterValue = UINT32_MAX;                           // 11: copied into the fighter record
  uint32_t m_nShapeID = UINT32_MAX;                                // 12: the figure's shape
  int32_t m_nValues[3] = {-1, -1, -1};                             // 13-15
  uint32_t m_nValue4 = UINT32_MAX;                                 // 16
};

class CMonsterAttrTable : public CExcelTextTableMap<int32_t, SMonsterAttr> {
 public:
  void ReadDataFromMemery() override;
  bool GetMonsterAttr(int32_t id, SMonsterAttr& out) const { return CopyRow(id, out); }
};

CMonsterAttrTable& GetMonsterAttrTable();
// The row of the monster table; false, out untouched, when absent.
bool GetMonsterAttr(int32_t id, SMonsterAttr& out);
