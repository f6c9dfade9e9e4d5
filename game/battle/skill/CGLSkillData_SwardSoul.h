#pragma once

#include "game/protocol/SkillDataRecords.h"

#include <cstdint>
#include <memory>
#include <optional>

class CGLSkillDataMng_SwardSoul;
struct SSkillLgcDataInfo;
struct SSkillTemplate;

// One learnt skill of one unit: its record as the server sends it, its row of
// the skill template table and the manager that owns it.
class CGLSkillData_SwardSoul {
 public:
  // The record's states: ready to cast, or cooling down.
  static constexpr uint8_t kStateReady = 0;
  static constexpr uint8_t kStateCooling = 3;

  // The skill of a record; null when the template table has no row for its id.
  static std::unique_ptr<CGLSkillData_SwardSoul> Create(const SSkillDataInfo_SwardSoul& info);
  // The same as a value, for a skill used for a moment: none without the row.
  static std::optional<CGLSkillData_SwardSoul> Make(const SSkillDataInfo_SwardSoul& info);
  CGLSkillData_SwardSoul(const SSkillDataInfo_SwardSoul& info, const SSkillTemplate* excel);

  void SetOwnMng(CGLSkillDataMng_SwardSoul* mng) { m_pOwnMng = mng; }
  CGLSkillDataMng_SwardSoul* GetOwnMng() const { return m_pOwnMng; }

  const SSkillTemplate* GetSkillExcelData() const { return m_pExcel; }
  SSkillDataInfo_SwardSoul& GetSkillDataInfo() { return m_Info; }
  const SSkillDataInfo_SwardSoul& GetSkillDataInfo() const { return m_Info; }
  uint32_t GetSkillID() const { return m_Info.m_SkillID; }
  uint16_t GetSkillLevel() const { return m_Info.m_SkillLevel; }
  // The logic row of the record's stage: 1 the template's first, 2 to 10 its
  // further ones; null for any other stage, without template or row.
  const SSkillLgcDataInfo* GetLgcData() const;

  // Template column 9: non-zero for a passive skill (0 without template).
  int IsPassivenessSkill() const;
  // Logic columns 26 > 0, 12 > 0 and 27 > 0 (false without logic row).
  bool IsHarmful() const;
  bool HasIntonation() const;
  bool IsAreaBullet() const;

  // A ready skill starts intonating: the intonation time (logic column 12,
  // or `override` unless that is -1) grown by the share `percentage` (at
  // least -1). True when intonation time is left; false, changing nothing,
  // for a skill that is not ready.
  bool StartIntonation(float percentage, float override);
  // Cooling for logic column 13 seconds; -1 there means the attack interval
  // within 5 % either way; 2 s without logic row. The skill joins its
  // manager's cooling skills.
  void StartCoolDown(float attackInterval);
  // Ready again, neither intonating nor cooling.
  void ResetCoolDown();
  // Copies a whole record over the skill's own.
  void update_skill_data_info(const SSkillDataInfo_SwardSoul& info) { m_Info = info; }

 private:
  SSkillDataInfo_SwardSoul m_Info;
  const SSkillTemplate* m_pExcel;
  CGLSkillDataMng_SwardSoul* m_pOwnMng = nullptr;
};
