#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// One row of "SkillShape.txt": how a skill looks — its icon, its bullet, its
// hit effect and the motion rule of its cast. Unsigned cells left empty read
// all bits set (none), float cells 0.
struct SSkillPresentInfo {
  // A row as the reader starts it: empty, with the trailing scale at 1.
  SSkillPresentInfo() {
    Clear();
    m_fTailScale = 1.0f;
  }
  // Ids and values all bits set, floats 0, the trailing scale -1.
  void Clear();

  uint32_t m_nID;                // column 0, the key
  uint32_t m_nIconID;            // 1: skill icon; all bits set or 0 for none
  uint32_t m_nBulletKind;        // 2: 1 a flying bullet
  float m_fWindUpTime;           // 3: seconds before the unit casts
  float m_fUnread;               // no column; 0
  float m_fBulletSpeed;          // 4
  uint32_t m_nValue5;            // 5
  uint32_t m_nBulletEffectID;    // 6
  uint32_t m_nBulletPosKind;     // 7
  uint32_t m_Values8To15[8];     // 8 to 15
  uint32_t m_nHitEffectID;       // 16: none when all bits set
  uint32_t m_nHitEffectPlace;    // 17: 0 centred on the target
  uint32_t m_Values18To20[3];    // 18 to 20
  float m_fValue21;              // 21
  uint32_t m_Values22To26[5];    // 22 to 26
  float m_fValue27;              // 27
  uint32_t m_Values28To31[4];    // 28 to 31
  uint32_t m_nMotionRuleID;      // 32: row of the rule functions; none when all bits set
  uint32_t m_Values33To44[12];   // 33 to 44
  float m_fTailScale;            // not in the file: 1 in every loaded row
  int32_t m_TailValues[4];       // not in the file: -1
};

// "SkillShape.txt": the skill presentations that skill templates link to.
class CSkillPresentTable : public CExcelTextTableMap<uint32_t, SSkillPresentInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillPresentTable& GetSkillPresentTable();

// Copies the presentation row of id into info; false, info unchanged, when absent.
bool GetSkillPresentInfo(uint32_t id, SSkillPresentInfo& info);
// The kept copy of the presentation row of id; null for -1 or an absent id.
const SSkillPresentInfo* FindSkillPresent(uint32_t id);
