#pragma once

#include "gx/base/GxGeometry.h"

#include <cstdint>
#include <map>
#include <vector>

class CGLSkillData_SwardSoul;
class CSmBattleUnit;

// Whether the decimal digit at `position` (1 the units digit) of a row of 0
// and 1 digits is set; false for a digit count above 10 or a position beyond
// it.
bool IsDigitFlagSet(int value, int position, int digits);

// The skill engine of field combat, one object for the process: whether a
// unit may use a skill, the start and cast of a skill and the choice of its
// targets. It also keeps the once-per-cast record of units that carry
// attach-state flag 50: the damage formulas give such a unit 1 point on its
// first hit of a dispatch and 0 on the later ones; the end of a dispatch
// empties the record.
class BattleUnitSkillCommonManager {
 public:
  using UnitList = std::vector<CSmBattleUnit*>;

  // The use check: 1 when the unit may use the skill now, else the code of
  // the first failing step (the skill is looked up by id when null).
  int CanUseSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill, bool skipReady, bool forced);
  int CheckSkillReady(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill, bool forced);
  int CheckSkillTarget(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill);
  int CheckTargetRule(CSmBattleUnit* caster, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target);
  int CheckSkillRange(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill, bool forced);

  // A skill whose wind-up ran out: 1 intonating, 2 cast at once, -1 without
  // unit or skill, -8 without template row.
  int BeginUseSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill);
  // Starts the cool-down (unless secondary) and launches the bullets: one
  // flying bullet, or one bullet per target of a skill that hits at once.
  int CastSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill, bool secondary, float dx);
  int StartSkillCoolDown(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill);

  int CollectSelfTargets(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill, UnitList& out);
  int GetSkillCentre(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill, gx::GxPoint& centre);
  int CollectAreaTargets(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill, gx::GxPoint& centre,
                         UnitList& out);
  static int GetTargetRelation(const CSmBattleUnit* caster, const CSmBattleUnit* target);
  static int GetFacingRelation(const CSmBattleUnit* caster, const CSmBattleUnit* target);

  void MarkHitOnce(uint32_t id) { m_HitOnce[id] = 1; }
  bool IsHitOnce(uint32_t id) const { return m_HitOnce.count(id) != 0; }
  void ClearHitOnce() { m_HitOnce.clear(); }

 private:
  std::map<uint32_t, uint8_t> m_HitOnce;
};

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager();

// The target kind of a skill (template column 15); -1 without template.
int GetSkillTargetKind(const CGLSkillData_SwardSoul* skill);
