#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

struct SSkillEffectInfo;
struct SSkillProficiencyConfigInfo;

// One consumption of a skill stage (not consumed by the client).
struct SSkillLgcConsumeInfo {
  int32_t m_nKind;
  int32_t m_nAmount;
};

// One row of "SkillData.txt": the rules of one stage of a skill and its ten
// effect slots. An effect row is looked up on first use of its slot and kept;
// a failed lookup is tried again next time. The proficiency row is looked up
// once, while the row is read.
struct SSkillLgcDataInfo {
  static constexpr int kEffectCount = 10;

  SSkillLgcDataInfo() { Clear(); }
  // Integers -1, ids all bits set, floats 0, links null.
  void Clear();

  // The effect row of slot 0 to 9; null outside that range, for an empty slot
  // or an effect id that the effect table lacks.
  const SSkillEffectInfo* GetSkillEffect(int slot) const;
  // The row of ProficiencyConfig.txt named by column 2 as found while this row
  // was read; at start-up that file loads after this table, so it is null.
  const SSkillProficiencyConfigInfo* GetProficiencyConfig() const { return m_pProficiency; }

  int32_t m_nID;                    // column 0, the key
  int32_t m_nValue1;                // 1
  int32_t m_nProficiencyID;         // 2: row of ProficiencyConfig.txt
  float m_fValue3;                  // 3
  float m_fValue4;                  // 4
  float m_fRange;                   // 5: map units
  SSkillLgcConsumeInfo m_Consumes[2];  // (6, 7) and (8, 9)
  int32_t m_nValue10;               // 10
  int32_t m_nValue11;               // 11
  float m_fIntonateTime;            // 12: seconds
  float m_fCoolDown;                // 13: seconds
  float m_fAreaRadius;              // 14: map units
  int32_t m_nSectorAngle;           // 15: half-angle in degrees
  float m_fHeightBand;              // 16: map units
  int32_t m_nChannelled;            // 17: 1 a channelled skill
  int32_t m_nHitBonus;              // 18: percent; 1000 a sure hit
  int32_t m_nValue19;               // 19
  int32_t m_nValue20;               // 20
  float m_fValue21;                 // 21
  float m_fChannelTime;             // 22: seconds
  int32_t m_nFixedChance;           // 23: percent of the critical and knowing rolls
  int32_t m_nKnowingBonus;          // 24: percent against a target not fighting
  int32_t m_nKnockDownChance;       // 25: percent
  int32_t m_nHarmful;               // 26: above 0 a harmful skill
  int32_t m_nAreaBullet;            // 27: above 0 an area bullet
  int32_t m_nBulletHits;            // 28
  int32_t m_nAreaMostUnits;         // 29
  float m_fValue30;                 // 30
  int32_t m_nRelativePosRule;       // 31
  int32_t m_nCurveRule;             // 32
  uint32_t m_nLogicFuncID;          // 33
  uint32_t m_EffectIDs[kEffectCount];  // 34 to 43, slots 0 to 9

 private:
  friend class CSkillLgcInfoDataTable;

  mutable const SSkillEffectInfo* m_pEffects[kEffectCount];
  const SSkillProficiencyConfigInfo* m_pProficiency;
};

// "SkillData.txt".
class CSkillLgcInfoDataTable : public CExcelTextTableMap<uint32_t, SSkillLgcDataInfo> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillLgcInfoDataTable& GetSkillLgcInfoDataTable();

// Copies the logic row of id into info; false, info unchanged, when absent.
bool GetSkillLgcDataInfo(uint32_t id, SSkillLgcDataInfo& info);
// The kept copy of the logic row of id; null for -1 or an absent id.
const SSkillLgcDataInfo* FindSkillLgcDataInfo(uint32_t id);
