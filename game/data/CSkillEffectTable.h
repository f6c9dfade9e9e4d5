#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One function of a skill effect with its parameter.
struct SSkillEffectFuncParaInfo {
  SSkillEffectFuncParaInfo() { Clear(); }
  void Clear() {
    m_nFuncID = -1;
    m_fPara = 0.0f;
  }

  int32_t m_nFuncID;
  float m_fPara;
};

// One row of "EffectData.txt", one effect of a skill stage.
struct SSkillEffectInfo {
  static constexpr int kFuncCount = 10;

  SSkillEffectInfo() { Clear(); }
  // Integers and ids -1 (all bits set when unsigned), the three float values
  // -1, functions (-1, 0), the value after them 0.
  void Clear();

  int32_t m_nID;                // column 0, the key
  int32_t m_nValue1;            // 1
  int32_t m_nValue2;            // 2
  int32_t m_nValue3;            // 3
  int32_t m_nShapeID;           // 4: row of the effect shapes
  int32_t m_nCategory;          // 5
  int32_t m_nStackLimit;        // 7 (kept before column 6)
  int32_t m_nValue6;            // 6
  int32_t m_nValue8;            // 8
  float m_fDuration;            // 9: seconds
  float m_fTickInterval;        // 10: seconds
  int32_t m_nValue11;           // 11
  int32_t m_nValue12;           // 12
  int32_t m_nRefuseOnDead;      // 13
  int32_t m_Values14To18[5];    // 14 to 18
  int32_t m_nInterruptChance;   // 19: percent
  int32_t m_nPushBackPercent;   // 20
  uint32_t m_nValue21;          // 21
  uint32_t m_nValue22;          // 22
  float m_fValue23;             // 23
  int32_t m_nEffectKind;        // 24: 5 summons the unit named by the second function id
  SSkillEffectFuncParaInfo m_Funcs[kFuncCount];  // function 25 + 2k, parameter 26 + 2k
  int32_t m_nTailValue;         // not in the file: always 0
};

// "EffectData.txt".
class CSkillEffectTable : public CExcelTextTableMap<uint32_t, SSkillEffectInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillEffectTable& GetSkillEffectTable();

// Copies the effect row of id into info; false, info unchanged, when absent.
bool GetSkillEffectInfo(uint32_t id, SSkillEffectInfo& info);
// The kept copy of the effect row of id; null for -1 or an absent id.
const SSkillEffectInfo* FindSkillEffectInfo(uint32_t id);
