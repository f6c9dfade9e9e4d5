#pragma once

#include <cstdint>
#include <map>

class CGLSkillData_SwardSoul;
class CSmBattleUnit;

// Element attacks by element kind (0 light to 5 water) that skill effects
// hand to the element damage.
struct SElementAttackInfo {
  void SetValue(uint8_t kind, int32_t value) { m_Values[kind] = value; }
  // 0 for a kind not held.
  int32_t GetValue(uint8_t kind) const;
  // The kind with the largest value (the lowest kind on a tie); -1 when empty.
  int GetStrongestElement() const;

  std::map<uint8_t, int32_t> m_Values;
};

// The formulas of field combat: the hit test of a skill, physical, magic and
// element damage, and the armour-break, critical and knowing rolls, from the
// units' fighting attributes, the skill's logic row, the battle parameters of
// a level and the server's formula parameters. Every draw goes through the
// chance test. Results: 1 computed; 0 for a target hit once per cast already
// counted; negative for a missing argument (-1 attacker, -2 skill, -3 target
// unless said otherwise), with the out values left as they were.
class CBattleFormula {
 public:
  // False at 0 or below, true at 1 or above, else one draw from 0 to 1 at
  // most the chance.
  static bool RandRateHit(float chance);

  int CalcSkillHit(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                   bool& hit) const;
  // -3 without attacker or target.
  int CalcHitRate(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                  float& chance) const;
  // -1 without target; an attack override of 1 or more replaces the
  // attacker's attack. `extra` becomes 0.
  int CalcPhysicalDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                         bool mayCritical, int& damage, bool& critical, int& extra, int attackOverride) const;
  // -1 without target; a broken armour gives the attacker buffer 60.
  int CalcMagicDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                      bool mayCritical, int& damage, bool& critical, bool& armourBroken, int attackOverride) const;
  // -1 without target; -5 when no element 0 to 5 is found (from the map
  // when given, else the attacker's strongest element attack).
  int CalcElementDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                        bool mayCritical, int& damage, bool& critical, const SElementAttackInfo* attacks) const;
  // 1, the flag unchanged, without attacker; -3 without target.
  int CalcBreakArmor(CSmBattleUnit* attacker, CSmBattleUnit* target, bool& broken) const;
  int CalcCritical(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                   bool& critical) const;
  int CalcKnowing(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                  bool& knowing) const;
  // attack - max(defence, 1); the level plays no part.
  static int CalcBaseDamage(int attack, int defence, int level);

 private:
  // The once-per-cast rule of a target carrying flag 50: true, with the
  // damage 1 on its first hit of the dispatch and 0 after, when it applies.
  static bool HitOnceRule(CSmBattleUnit* target, int& damage);
  // The critical roll when asked, then the final damage from the base.
  void FinishDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                    bool mayCritical, int base, int& damage, bool& critical) const;
};

// The one formula object.
const CBattleFormula& GetBattleFormula();
