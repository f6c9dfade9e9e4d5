#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "EffectDataShape.txt", the shape of a skill effect: 26 integers,
// -1 when empty. Pairs of columns are kept as two arrays, the first members of
// the pairs in one and the second members in the other.
struct SSkillEffectShapeInfo {
  SSkillEffectShapeInfo() { Clear(); }
  void Clear();

  int32_t m_nID;               // column 0, the key
  int32_t m_FirstOf3[3];       // columns 1, 3, 5
  int32_t m_SecondOf3[3];      // columns 2, 4, 6
  int32_t m_FirstOf4[4];       // columns 7, 9, 11, 13
  int32_t m_SecondOf4[4];      // columns 8, 10, 12, 14
  int32_t m_Values15To21[7];   // columns 15 to 21
  int32_t m_FirstOf2[2];       // columns 22, 24
  int32_t m_SecondOf2[2];      // columns 23, 25
};

// "EffectDataShape.txt".
class CSkillEffectShapeTable : public CExcelTextTableMap<uint32_t, SSkillEffectShapeInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillEffectShapeTable& GetSkillEffectShapeTable();

// Copies the shape row of id into info; false, info unchanged, when absent.
bool GetSkillEffectShapeInfo(uint32_t id, SSkillEffectShapeInfo& info);
// The kept copy of the shape row of id; null for -1 or an absent id.
const SSkillEffectShapeInfo* FindSkillEffectShapeInfo(uint32_t id);
