#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// One row of "SkillPresent.txt": how the battle playback shows a skill.
struct SExcelSkillPresent {
  SExcelSkillPresent() { Clear(); }
  // The key and column 1 all bits set, floats 0, names empty; columns 2 to 4
  // keep their values (all bits set in a new row).
  void Clear();

  uint32_t m_nID;                 // column 0, the key
  uint32_t m_nKind;               // 1: 0-3 lunges, 4 line skill, 5 charge, others chants
  uint32_t m_nTargetShow = UINT32_MAX;   // 2: 1 projectile, 2 area
  uint32_t m_nCaptionKind = UINT32_MAX;  // 3: 1 normal caption, 2 big-skill show
  uint32_t m_nAreaMode = UINT32_MAX;     // 4: 0, 1 or 2
  float m_fAreaDuration;          // 5: seconds
  float m_fProjectileSpin;        // 6: degrees per second
  float m_fProjectileRotation;    // 7: degrees
  float m_fProjectileScale;       // 8
  float m_fAreaOffsetX;           // 9
  float m_fAreaOffsetY;           // 10
  std::string m_strStrikeEffect1; // 11: animation played on the unit
  std::string m_strStrikeEffect2; // 12: the other one, chosen by the battle record
  std::string m_strFlyEffect;     // 13: projectile or area effect
  std::string m_strHitEffect;     // 14
  std::string m_strCaptionImage;  // 15: big-skill caption picture
};

// "SkillPresent.txt": the skill presentations of the battle playback.
class CExcelSkillPresentTable : public CExcelTextTableMap<uint32_t, SExcelSkillPresent> {
 public:
  void ReadDataFromMemery() override;
  // The row of id inside the table, or null.
  const SExcelSkillPresent* GetSkillPresent(uint32_t id) const;
};

extern CExcelSkillPresentTable g_ExcelSkillPresentTable;
