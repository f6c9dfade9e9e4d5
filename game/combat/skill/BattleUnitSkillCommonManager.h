#pragma once

#include "gx/base/GxGeometry.h"

#include <cstdint>
#include <map>
#include <vector>

class CGLSkillData_SwardSoul;
class CSmBattleUnit;
class CSmRoleAttackData;
struct SBattleUnitBuffer_SwordSoul;
struct SSkillEffectInfo;
struct SSkillLgcEffect_Out;
struct SSkillLgcPara;

// Whether the decimal digit at `position` (1 the units digit) of a row of 0
// and 1 digits is set; false for a digit count above 10 or a position beyond
// it.
bool IsDigitFlagSet(int value, int position, int digits);

// The skill engine of field combat, one object for the process: whether a
// unit may use a skill, the start and cast of a skill and the choice of its
// targets; what a landing bullet does (the hit test, the skill's logic
// function and its effects, the hit shown on the target, the reactions of
// buffers, interruption); every HP change of field combat with its reports
// to the game server.
//
// Two pieces of scratch state serve a hit: the hit-factor stack (a landing
// bullet pushes its hit value, a proc pushes -10; every dispatch pops one)
// and the once-per-cast record of units that carry attach-state flag 50 (the
// damage formulas give such a unit 1 point on its first hit of a cast and 0
// on the later ones), emptied when the outermost dispatch ends.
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
  // The frame step of the unit's intonating skill: its time runs down and
  // the skill is cast when it ends (2); an interrupted intonation (time -1)
  // or one of a dead or knocked-down unit ends without a cast (0); 1 while
  // it runs, 0 without one, -1 without unit.
  int UpdateIntonation(CSmBattleUnit* unit, float dt);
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

  // A bullet or proc lands: the dispatch, then the caster's buffers that
  // end on a harmful skill's event go. Always 1.
  int ApplySkillToTarget(CSmBattleUnit* caster, CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                         uint8_t critical, uint8_t altSlots);
  // The hit test, then the logic function or the dodge: 1, or -1 when the
  // caster, target, skill or logic row is missing. Pops one hit factor.
  int DispatchSkillLogic(CSmBattleUnit* caster, CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                         uint8_t critical, uint8_t altSlots);
  // The tips, stagger or knock-down, shake, flash and hit effect of the
  // valid damage records; 1 when shown, -1 when not.
  int ShowSkillHit(SSkillLgcPara& para, SSkillLgcEffect_Out& out, bool force);
  // The proc buffers of a unit that react to its attack, its being hit, its
  // dodge or an applied effect: 1, or -1 when a unit is missing.
  int TriggerAttackProcs(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int TriggerBeHitProcs(CSmBattleUnit* target, CSmBattleUnit* attacker);
  int TriggerDodgeProcs(CSmBattleUnit* target, CSmBattleUnit* attacker);
  int TriggerApplyProcs(CSmBattleUnit* unit, CSmBattleUnit* other);
  // An effect cancels, pushes back or ends the unit's skill in preparation:
  // 1, or -1 without unit or row.
  int InterruptSkillPreparation(CSmBattleUnit* unit, const SSkillEffectInfo* effect);
  // One HP change of field combat (negative for damage), with its reports,
  // life steal, reflection and death: the delta after the immunity of flag
  // 35, taken before the limit to the target's HP; 0 without target data.
  int ChangeHP(int delta, CSmRoleAttackData* target, uint8_t mode, CSmRoleAttackData* attacker);
  // A lasting buffer's tick (1 when it ticked) and the undo work of a buffer
  // leaving a unit (0 without unit or row).
  int UpdateBufferTick(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer);
  int OnBufferRemoved(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer);
  // Whether the observer may see and target the unit (flag 0 hides, 45
  // shows anyway, 44 sees hidden units).
  static bool IsVisibleTo(const CSmBattleUnit* unit, const CSmBattleUnit* observer);

  // The skill logic functions by their logic function id: which of the
  // logic row's ten effect slots a hit applies, to whom and with which
  // extra level. 1 done, -1 when a unit or row they need is missing; those
  // that take units do no work.
  int SkillLgcFunc_50(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_51(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_52(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_53(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_54(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_55(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_56(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_57(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_58(CSmBattleUnit* attacker);
  int SkillLgcFunc_59(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_60(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_61(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_62(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_63(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_64(CSmBattleUnit* attacker, CSmBattleUnit* target);
  int SkillLgcFunc_100(SSkillLgcPara& para);
  int SkillLgcFunc_110(SSkillLgcPara& para);
  int SkillLgcFunc_111(SSkillLgcPara& para);
  int SkillLgcFunc_161(CSmBattleUnit* attacker);
  int SkillLgcFunc_1000(SSkillLgcPara& para, uint8_t altSlots);
  int SkillLgcFunc_1001(SSkillLgcPara& para, uint8_t altSlots);
  int SkillLgcFunc_1002(SSkillLgcPara& para);
  int SkillLgcFunc_1003(SSkillLgcPara& para);
  int SkillLgcFunc_1004(SSkillLgcPara& para);
  int SkillLgcFunc_1005(SSkillLgcPara& para);
  int SkillLgcFunc_2000(SSkillLgcPara& para);
  int SkillLgcFunc_2001(SSkillLgcPara& para);
  int SkillLgcFunc_2002(SSkillLgcPara& para);
  int SkillLgcFunc_2003(SSkillLgcPara& para);
  int SkillLgcFunc_2004(SSkillLgcPara& para);
  int SkillLgcFunc_2005(SSkillLgcPara& para);
  int SkillLgcFunc_2006(SSkillLgcPara& para);
  int SkillLgcFunc_2007(SSkillLgcPara& para);
  int SkillLgcFunc_2008(SSkillLgcPara& para);
  int SkillLgcFunc_2009(SSkillLgcPara& para);
  int SkillLgcFunc_2010(SSkillLgcPara& para);
  int SkillLgcFunc_2011(SSkillLgcPara& para);
  int SkillLgcFunc_2012(SSkillLgcPara& para);
  int SkillLgcFunc_2013(SSkillLgcPara& para);
  int SkillLgcFunc_2014(SSkillLgcPara& para);

  // One slot's effect on the block's target: the immunities, the effect
  // type's immediate work, the buffer, the hit shown. 1 applied or refused
  // by an immunity, -1 for an incomplete block.
  int ApplySkillEffect(SSkillLgcPara& para, uint8_t extraLevel);
  // Type 5: a summoned figure of the attacker's camp; -1 without a complete
  // block or a mission scene.
  int EffectFunc_Summon(SSkillLgcPara& para, SSkillLgcEffect_Out& out);
  // Type 6: buffers of the named categories leave the target.
  int EffectFunc_Dispel(CSmBattleUnit* target, const SBattleUnitBuffer_SwordSoul& buffer);
  // A proc buffer's chance roll and its two skills: 1 when rolled, -1
  // without a unit. Procs nested deeper than the dispatch limit do nothing.
  int TriggerProcSkills(CSmBattleUnit* attacker, CSmBattleUnit* target, const SBattleUnitBuffer_SwordSoul& buffer);
  // The living units within the radius of the centre unit (itself left
  // out), nearest first, at most `count`: the side's enemies when harmful,
  // its friends otherwise (the side is the centre unit when null). 1, or -1
  // without a centre unit.
  int GetUnitsNearUnit(CSmBattleUnit* centre, float radius, int count, const CSmBattleUnit* side, bool harmful,
                       UnitList& out);

  // Buffer application: the death and stacking checks, the lasting buffer
  // kept in the unit's list and its type's immediate work. 1 handled (also
  // ignored on a dead unit), -1 refused or invalid.
  int AddBuffer(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer, int mode);
  // A buffer of the effect row (its id, the flag byte as its level) added
  // under those rules: -1 without unit or row, else 1.
  int AddEffectBuffer(CSmBattleUnit* unit, const SSkillEffectInfo* row, uint8_t flag);
  // A buffer of effect row 902110 at level 1 carrying the two values: the
  // int in its int list, the float in its float list and as the record's one
  // float (its elapsed time); added with mode 1. -1 without that row, else 1.
  int AddValueBuffer(CSmBattleUnit* unit, int value, float floatValue);
  // -1 without unit or for skill id -1, else 1.
  static int CheckUnitSkillID(const CSmBattleUnit* unit, uint32_t skillId);
  bool CheckBufferStack(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer);
  static bool IsBufferTickAllowed() { return true; }
  // A lasting buffer's tick on its owner: the immunities, then its type's
  // work. Always 1.
  int OnBufferTick(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer);
  // The undo work of a buffer leaving a unit, by its type.
  void RemoveBufferWork(int type, CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer);
  // Attribute buffers: apply (the buffer keeps each change it made) or
  // take back exactly the kept changes. -1 without unit or row.
  int BufferFunc_AttrAdd(CSmBattleUnit* unit, SBattleUnitBuffer_SwordSoul& buffer, bool apply);
  int BufferFunc_AttrMul(CSmBattleUnit* unit, SBattleUnitBuffer_SwordSoul& buffer, bool apply);
  // HP over time on the owner and the units around it, by flat amounts or
  // shares of the maximum HP; `keepSign` false negates the amounts.
  int BufferFunc_HpMpOverTime(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer, bool keepSign);
  int BufferFunc_HpMpPercentOverTime(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer,
                                     bool keepSign);
  // Tick work of the area buffers and the burst of a type-165 buffer that
  // ends: -1 without owner or row.
  int BufferFunc_AreaAura(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer);
  int BufferFunc_Pull(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer);
  int BufferFunc_AreaBullets(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer);
  int BufferFunc_Burst(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer);

  // Damage effects: type 0 on the target, types 1 and 129 around it, and
  // the counter of a type-127 buffer. 1 done, -1 for an incomplete block.
  int EffectFunc_Damage(SSkillLgcPara& para, SSkillLgcEffect_Out& out);
  int EffectFunc_AreaDamage(SSkillLgcPara& para, SSkillLgcEffect_Out& out);
  int EffectFunc_Counter(CSmBattleUnit* attacker, CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer,
                         SSkillLgcEffect_Out& out);

  void PushHitFactor(float value) { m_HitFactors.push_back(value); }
  const std::vector<float>& GetHitFactors() const { return m_HitFactors; }
  void MarkHitOnce(uint32_t id) { m_HitOnce[id] = 1; }
  bool IsHitOnce(uint32_t id) const { return m_HitOnce.count(id) != 0; }
  void ClearHitOnce() { m_HitOnce.clear(); }
  // Dispatches in progress, the outer one counting 1.
  int GetDispatchDepth() const { return m_nDispatchDepth; }

  // Nested dispatches (procs applying skills that raise procs) stop here.
  static constexpr int kMaxDispatchDepth = 8;

 private:
  // The cast of a skill whose intonation is over (none without logic row),
  // then the skill action phase 0 and the channel of a channelled skill.
  void CastNow(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill);
  int TriggerProcs(CSmBattleUnit* unit, CSmBattleUnit* other, int flag, int type);
  // Runs the logic function of the row's id with the arguments it takes; an
  // unknown id does nothing.
  void RunLogicFunc(SSkillLgcPara& para, uint8_t altSlots);
  void PopHitFactor();
  // The type-176 and type-177 buffers' share of an HP change.
  void StealLife(CSmBattleUnit* attacker, CSmRoleAttackData& source, int delta);
  void ReflectDamage(CSmBattleUnit* target, CSmBattleUnit* attacker, CSmRoleAttackData& data,
                     CSmRoleAttackData* source, int delta);
  void OnUnitKilled(CSmBattleUnit* target, CSmBattleUnit* attacker);

  std::vector<float> m_HitFactors;
  std::map<uint32_t, uint8_t> m_HitOnce;
  int m_nDispatchDepth = 0;
};

// Whether a skill id is one of the six normal attacks of the formula
// parameters; the listed ones are the general one and those of professions
// 2, 3 and 5.
bool IsNormalAttackSkill(uint32_t skillId);
bool IsListedAttackSkill(uint32_t skillId);

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager();

// The target kind of a skill (template column 15); -1 without template.
int GetSkillTargetKind(const CGLSkillData_SwardSoul* skill);
