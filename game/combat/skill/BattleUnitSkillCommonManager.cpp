/*
 * Decides whether a unit may use a skill now. CanUseSkill runs the checks in turn, readiness,
 * target, then range, and hands back the first refusal as a negative code; 1 means allowed. The
 * target is the unit's current one, and the conditions on it come from the columns of the skill's
 * template row, where a negative value switches a condition off. Nothing here changes the unit or
 * the skill.
 */
#include "game/combat/skill/BattleUnitSkillCommonManager.h"

#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/SActFormulaPara.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmPlayer.h"

#include <cmath>

namespace {

// Attach-state flags the use check reads.
constexpr int kFlagStunned = 3;
constexpr int kFlagSilenced = 16;
constexpr int kFlagImmune = 35;
constexpr int kFlagNoHelp = 41;
constexpr int kFlagNoHarm = 42;

constexpr int kCoolingState = 3;
constexpr int kBlockedFlag = 1;
// Buffer category whose buffer must also come from the caster.
constexpr int kOwnBufferCategory = 10;

// Template columns 9 to 25.
int TemplateColumn(const SSkillTemplate& row, int column) { return row.m_Values9To25[column - 9]; }

bool HasBufferOfCategory(CSmBattleUnit& unit, int category, const CSmBattleUnit* caster) {
  for (const SBattleUnitBuffer_SwordSoul& buffer : unit.GetBufferList()) {
    // A buffer without effect info has no category and can't match. A null caster accepts a buffer
    // from anyone.
    if (!buffer.m_pEffectInfo || buffer.m_pEffectInfo->m_nCategory != category) continue;
    if (!caster || buffer.m_CasterID == caster->GetCRID()) return true;
  }
  return false;
}

}  // namespace

bool IsDigitFlagSet(int value, int position, int digits) {
  if (digits > 10 || position > digits || position < 1) return false;
  int64_t power = 1;
  for (int i = 0; i < digits; ++i) power *= 10;
  // Position 1 is the lowest decimal digit, and the digits must be 0 or 1. For value 101 the loop
  // takes off 100 at position 3, leaving 1: position 2 is clear and position 1 set. A larger digit
  // would leave a rest that makes lower positions look set. The power has 64 bits because ten
  // digits exceed an int.
  int64_t rest = value % power;
  for (int at = digits; at >= 1; --at) {
    power /= 10;
    if (rest >= power) {
      if (at == position) return true;
      if (rest == power) return false;
      rest -= power;
    } else if (at == position) {
      return false;
    }
  }
  return false;
}

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager() {
  static BattleUnitSkillCommonManager engine;
  return engine;
}

int GetSkillTargetKind(const CGLSkillData_SwardSoul* skill) {
  const SSkillTemplate* row = skill ? skill->GetSkillExcelData() : nullptr;
  return row ? TemplateColumn(*row, 15) : -1;
}

int BattleUnitSkillCommonManager::CanUseSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill,
                                              bool skipReady, bool forced) {
  if (!unit) return -1000;
  if (!skill) skill = unit->GetSkillDataMng()->GetSkillData(skillId);
  if (!skill) return -999;
  if (skill->IsPassivenessSkill()) return -994;
  // Skipping readiness leaves out cooldowns, attach flags and the skill level, but the target and
  // range checks still apply.
  if (!skipReady) {
    if (const int ready = CheckSkillReady(unit, skill, forced); ready != 1) return ready;
  }
  if (const int target = CheckSkillTarget(unit, skill); target != 1) return target;
  if (const int range = CheckSkillRange(unit, skill, forced); range != 1) return range;
  // Players and summons pass CheckSkillRange before it looks at the logic data, so a missing row
  // is caught here for them.
  if (!skipReady && !skill->GetLgcData()) return -999;
  return 1;
}

int BattleUnitSkillCommonManager::CheckSkillReady(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill, bool forced) {
  if (!unit || !skill) return -950;
  if (skill->GetSkillDataInfo().m_State == kCoolingState) return -949;
  // A forced use ignores only the shared cooldown; the skill's own cooldown and the attach flags
  // still refuse it.
  if (!forced && unit->GetSkillDataMng()->IsInShareCDTime()) return -948;
  if (unit->IsHaveAttachStateFlag(kFlagStunned) || unit->IsHaveAttachStateFlag(kFlagSilenced)) return -950;
  if (skill->GetSkillLevel() != 0 && !skill->GetSkillDataInfo().m_Flag.IsHaveFlag(kBlockedFlag)) return 1;
  return -946;
}

int BattleUnitSkillCommonManager::CheckSkillTarget(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill) {
  const int kind = GetSkillTargetKind(skill);
  // These kinds are not tested against a target. For the others a missing target passes here too;
  // CheckSkillRange then refuses kind 2 without one, except for players and summons.
  if (kind == 3 || kind == 5 || kind == -1) return 1;
  CSmBattleUnit* target = unit->GetTargetUnit();
  return target ? CheckTargetRule(unit, skill, target) : 1;
}

int BattleUnitSkillCommonManager::CheckTargetRule(CSmBattleUnit* caster, const CGLSkillData_SwardSoul* skill,
                                                  CSmBattleUnit* target) {
  if (!caster || !target || !skill) return -997;
  const SSkillTemplate* row = skill->GetSkillExcelData();
  if (!row) return -999;
  const bool self = caster == target;
  // Digit 1 admits players, digit 2 admits NPCs, and digit 4 shuts out the caster itself: 11
  // allows both sorts, 1001 only players other than the caster.
  if (const int types = TemplateColumn(*row, 16); types >= 0) {
    if (target->IsPlayer() && !IsDigitFlagSet(types, 1, 8)) return -846;
    if (target->IsNpc() && !IsDigitFlagSet(types, 2, 8)) return -846;
    if (self && IsDigitFlagSet(types, 4, 8)) return -846;
  }
  if (const int professions = TemplateColumn(*row, 23); professions >= 0 && target->IsPlayer()) {
    // Professions read from the highest digit down: profession 1 is position 5 (10000) and
    // profession 5 is position 1. One outside 1 to 5 falls off the digits and is refused.
    if (!IsDigitFlagSet(professions, 6 - target->GetProfession(), 5)) return -846;
  }
  if (const int relations = TemplateColumn(*row, 17); relations >= 0) {
    // The relation is 1 for the caster itself and 3 for any other unit, so 100 admits others only
    // and 101 both.
    if (!IsDigitFlagSet(relations, GetTargetRelation(caster, target), 4)) return -849;
  }
  if (TemplateColumn(*row, 18) >= 0 && !self) {
    if (!dynamic_cast<CSmPlayer*>(caster) || !dynamic_cast<CSmPlayer*>(target)) return -844;
  }
  if (const int needed = TemplateColumn(*row, 20); needed >= 0) {
    if (!HasBufferOfCategory(*target, needed, needed == kOwnBufferCategory ? caster : nullptr)) return -847;
  }
  if (const int forbidden = TemplateColumn(*row, 21); forbidden >= 0) {
    if (HasBufferOfCategory(*target, forbidden, nullptr)) return -843;
  }
  // A skill without logic data counts as not harmful, so flag 41 stops it and flag 42 doesn't.
  // Flag 35 stops both sorts.
  const bool harmful = skill->GetLgcData() && skill->GetLgcData()->m_nHarmful > 0;
  if (target->IsHaveAttachStateFlag(kFlagImmune) || (target->IsHaveAttachStateFlag(kFlagNoHelp) && !harmful) ||
      (target->IsHaveAttachStateFlag(kFlagNoHarm) && harmful)) {
    return -848;
  }
  if (const int facing = TemplateColumn(*row, 22); facing >= 0) {
    const int relation = GetFacingRelation(caster, target);
    // Value 0 refuses a target facing the same way as the caster, value 1 one facing another way;
    // other values refuse nothing.
    if ((facing == 0 && relation == 0) || (facing == 1 && relation == 1)) return -845;
  }
  return 1;
}

int BattleUnitSkillCommonManager::CheckSkillRange(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill, bool forced) {
  if (!unit) return -1000;
  if (!skill) return -999;
  if (unit->IsPlayer() || unit->IsNpcSummon()) return 1;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  if (!logic) return -996;
  float range = logic->m_fRange;
  // The melee mark must be replaced before the forced factor scales the range, or it would no
  // longer be recognised.
  if (range > -1.1f && range < -0.9f) range = 2.0f;
  CSmBattleUnit* target = unit->GetTargetUnit();
  if (!target) return GetSkillTargetKind(skill) == 2 ? -998 : 1;
  range *= forced ? g_ActFormulaPara.m_fRangeFactor : 1.0f;
  const gx::GxPoint from = unit->GetMapPos();
  const gx::GxPoint to = target->GetMapPos();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // Comparing squares saves the root, and a target exactly at the range passes. With range 4,
  // offsets of 3 and 3 give 18 against 16 and are refused. The distance runs to the target's
  // position, not its edge, matching what IsSkillInAIRange measures for these units.
  return dx * dx + dy * dy > range * range ? -800 : 1;
}

int BattleUnitSkillCommonManager::CheckUnitSkillID(const CSmBattleUnit* unit, uint32_t skillId) {
  return unit && skillId != UINT32_MAX ? 1 : -1;
}

int BattleUnitSkillCommonManager::GetTargetRelation(const CSmBattleUnit* caster, const CSmBattleUnit* target) {
  return caster == target ? 1 : 3;
}

int BattleUnitSkillCommonManager::GetFacingRelation(const CSmBattleUnit* caster, const CSmBattleUnit* target) {
  if (!caster || !target) return 0;
  // Directions up to 1 apart count as the same, which tolerates small differences in the float
  // values.
  return std::fabs(caster->GetDir() - target->GetDir()) <= 1.0f ? 0 : 1;
}
