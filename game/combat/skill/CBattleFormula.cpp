/*
 * Works out whether a skill hits, how much damage it deals, and whether the critical, knowing and
 * armour-break rolls succeed. The three damage methods share one path: check the target, let
 * HitOnceRule end the work early, form a base from attack less defence, and hand it to
 * FinishDamage, which may roll a critical and multiply. Chances are fractions built from unit
 * attributes, a parameter row chosen by level and the skill's logic row. The formula object holds
 * no data; what lasts between calls is the hit-once mark in the skill manager and the buffer given
 * on broken armour. No damage method runs the hit test itself, so callers must do that separately.
 */
#include "game/combat/skill/CBattleFormula.h"

#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CommonFunctions.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/Direction.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Attach-state flags looked up on the target: 18 and 38 can make a skill miss outright, 50
// replaces the damage formula with the hit-once rule.
constexpr int kFlagImmune = 18;
constexpr int kFlagImmuneMost = 38;
constexpr int kFlagHitOnce = 50;
constexpr uint32_t kPiercingSkill = 30011;  // hits through flag 38
// A logic row whose hit bonus equals this skips the hit-rate formula and gets chance 1; smaller
// bonuses play no part in the formula.
constexpr int kSureHit = 1000;
constexpr float kLeastHitChance = 0.1f;
// CalcHitRate already lifts ordinary results to this floor, so the lower 0.1 floor in CalcSkillHit
// matters only for a chance that is not a number.
constexpr float kLeastHitRate = 0.2f;
constexpr float kLevelBonus = 0.01f;
constexpr int kMaxLevel = 200;
constexpr int kMaxDamage = 65535;
constexpr float kLeastRoll = 0.01f;
constexpr uint32_t kBrokenArmourBuffer = 60;
// Columns of a battle-parameter row (1 to 10) in its value array.
constexpr int kSameFacingBreak = 3 - 1;
constexpr int kOtherFacingBreak = 4 - 1;
constexpr int kKnowingFactor = 8 - 1;
constexpr int kToughnessFactor = 9 - 1;
// Template column 17 among columns 9 to 25.
constexpr int kRelationColumn = 17 - 9;

// A formula's level: below 1 or above 200 counts as 1.
int FormulaLevel(const CSmBattleUnit& unit) {
  const int level = unit.GetLevel();
  return level < 1 || level > kMaxLevel ? 1 : level;
}

const SSkillLgcDataInfo* LogicOf(const CGLSkillData_SwardSoul* skill) { return skill ? skill->GetLgcData() : nullptr; }

// Read from the global parameters on each call, so a change to them counts from the next hit.
float CriticalMultiplier() { return gFormulaPara_Orlyx.m_Coefficients[0]; }
// The share by which physical damage may stray either way: 0.1 turns a base of 400 into something
// from 360 to 440.
float DamageSpread() { return gFormulaPara_Orlyx.m_Coefficients[2]; }

// Keeps a base within 1 to 65535, so a defence above the attack still costs the target 1.
int LimitDamage(int value) { return value < 2 ? 1 : std::min(value, kMaxDamage); }

// -1, -2 or -3 for a missing attacker, skill or target; 0 when all are there.
int MissingArgument(const CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, const CSmBattleUnit* target) {
  if (!attacker) return -1;
  if (!skill) return -2;
  return target ? 0 : -3;
}

// The fixed chance of logic column 23 in percent, for the critical and
// knowing rolls: above 0 it decides the roll, -1 means never. True, with the
// roll's result in `flag`, when the column decided; else the flag is cleared.
bool FixedRoll(const CGLSkillData_SwardSoul* skill, bool& flag) {
  // Cleared first, so the -1 case can report a decided roll that failed. A column of 35 rolls at
  // 0.35; 0, or a negative other than -1, leaves the decision to the caller's own formula.
  flag = false;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  const int fixed = logic ? logic->m_nFixedChance : 0;
  if (fixed > 0) flag = CBattleFormula::RandRateHit(static_cast<float>(fixed) / 100);
  return fixed > 0 || fixed == -1;
}

}  // namespace

int32_t SElementAttackInfo::GetValue(uint8_t kind) const {
  const auto found = m_Values.find(kind);
  return found != m_Values.end() ? found->second : 0;
}

// The first entry is taken whatever its value, so a map holding only negative values still yields
// a kind. The map runs in ascending order and the comparison is strict, which is why the lowest
// kind wins a tie.
int SElementAttackInfo::GetStrongestElement() const {
  int strongest = -1;
  int32_t best = 0;
  for (const auto& [kind, value] : m_Values) {
    if (strongest < 0 || value > best) {
      strongest = kind;
      best = value;
    }
  }
  return strongest;
}

const CBattleFormula& GetBattleFormula() {
  static const CBattleFormula formula;
  return formula;
}

bool CBattleFormula::RandRateHit(float chance) {
  // The two ends return without a draw, so chance 0 can't succeed on a draw of exactly 0. A chance
  // that is not a number passes both tests and then fails the comparison.
  if (chance <= 0) return false;
  if (chance >= 1) return true;
  return RandFloat(0, 1) <= chance;
}

// May be zero or negative; the caller limits it. Attack 500 against defence 0 gives 499, since
// defence counts as at least 1.
int CBattleFormula::CalcBaseDamage(int attack, int defence, int) { return attack - std::max(defence, 1); }

int CBattleFormula::CalcSkillHit(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                                 bool& hit) const {
  if (const int missing = MissingArgument(attacker, skill, target)) return missing;
  const bool mostImmune = target->IsHaveAttachStateFlag(kFlagImmuneMost);
  // Immunity is settled before any chance, so even a sure-hit skill misses here. A skill gets
  // through with a relation column of 1 or with no template row; skill 30011 also gets through
  // when flag 38 is set, but not on flag 18 alone.
  if (target->IsHaveAttachStateFlag(kFlagImmune) || mostImmune) {
    const SSkillTemplate* excel = skill->GetSkillExcelData();
    const bool reaches = !excel || excel->m_Values9To25[kRelationColumn] == 1 ||
                         (mostImmune && skill->GetSkillID() == kPiercingSkill);
    if (!reaches) {
      hit = false;
      return 1;
    }
  }
  float chance = 0;
  CalcHitRate(attacker, skill, target, chance);
  // A chance that is not a number (no hit rate and no dodge) becomes the least.
  if (!(chance > kLeastHitChance)) chance = kLeastHitChance;
  hit = RandRateHit(chance);
  return 1;
}

int CBattleFormula::CalcHitRate(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                                float& chance) const {
  if (!attacker || !target) return -3;
  const SSkillLgcDataInfo* logic = LogicOf(skill);
  // A unit using a skill on itself can't miss by chance, and this return also keeps its own dodge
  // out of the formula.
  if (attacker == target || (logic && logic->m_nHitBonus == kSureHit)) {
    chance = 1.0f;
    return 1;
  }
  const float hitRate = static_cast<float>(attacker->GetRole().GetHitRate());
  const float dodge = static_cast<float>(target->GetRole().GetHideRate());
  // Hit rate 300 against dodge 100 gives 0.75. An attacker of level 30 facing level 20 adds 10
  // times 0.01, making 0.85. A lower-level attacker loses nothing, and the sum may pass 1, which
  // RandRateHit takes as certain.
  float p = hitRate / (hitRate + dodge);
  const int attackerLevel = FormulaLevel(*attacker);
  const int targetLevel = FormulaLevel(*target);
  if (attackerLevel > targetLevel) p += static_cast<float>(attackerLevel - targetLevel) * kLevelBonus;
  if (p < kLeastHitRate) p = kLeastHitRate;
  chance = p;
  return 1;
}

bool CBattleFormula::HitOnceRule(CSmBattleUnit* target, int& damage) {
  if (!target->IsHaveAttachStateFlag(kFlagHitOnce)) return false;
  BattleUnitSkillCommonManager& engine = GetBattleUnitSkillCommonManager();
  // The mark must be read before it is set; the other way round, the first hit would already count
  // as a repeat and deal 0.
  damage = engine.IsHitOnce(target->GetCRID()) ? 0 : 1;
  engine.MarkHitOnce(target->GetCRID());
  return true;
}

void CBattleFormula::FinishDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill,
                                  CSmBattleUnit* target, bool mayCritical, int base, int& damage,
                                  bool& critical) const {
  // The flag is read below even when no roll sets it, so it must hold a value on entry.
  // CalcCritical also leaves it alone when attacker or skill is missing.
  if (mayCritical) CalcCritical(attacker, skill, target, critical);
  // The limit was applied to the base beforehand, so a critical can exceed 65535. With a
  // multiplier of 1.5, a base of 200 becomes 300.
  damage = critical ? TruncateToInt(static_cast<double>(CriticalMultiplier() * static_cast<float>(base))) : base;
}

int CBattleFormula::CalcPhysicalDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill,
                                       CSmBattleUnit* target, bool mayCritical, int& damage, bool& critical,
                                       int& extra, int attackOverride) const {
  if (!target) return -1;
  if (HitOnceRule(target, damage)) return 0;
  damage = 0;
  critical = false;
  extra = 0;
  int base = 0;
  // With neither attacker nor override the base stays 0, and the limit later turns it into 1.
  if (attacker || attackOverride >= 1) {
    const int attack = attackOverride >= 1 ? attackOverride : attacker->GetRole().GetAttack();
    base = CalcBaseDamage(attack, target->GetRole().GetDefence(), target->GetLevel());
  }
  const float spread = DamageSpread();
  // The lower bound stops at 0, so a spread above 1 can't turn the damage negative. The limit
  // follows the spread, so it holds for the value after the draw.
  base = ROUND(static_cast<double>(base) * RandFloat(std::max(1 - spread, 0.0f), 1 + spread));
  FinishDamage(attacker, skill, target, mayCritical, LimitDamage(base), damage, critical);
  return 1;
}

int CBattleFormula::CalcMagicDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill,
                                    CSmBattleUnit* target, bool mayCritical, int& damage, bool& critical,
                                    bool& armourBroken, int attackOverride) const {
  if (!target) return -1;
  if (HitOnceRule(target, damage)) return 0;
  CalcBreakArmor(attacker, target, armourBroken);
  // CalcBreakArmor leaves the flag as it came when there is no attacker, so the attacker is tested
  // again before being given the buffer. The break doesn't change the damage worked out below.
  if (armourBroken && attacker) {
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_BufferID = kBrokenArmourBuffer;
    buffer.m_pEffectInfo = FindSkillEffectInfo(kBrokenArmourBuffer);
    buffer.m_Level = 1;
    GetBattleUnitHooks().AddBuffer(*attacker, buffer);
  }
  const int attack = attackOverride > 0 ? attackOverride : attacker ? attacker->GetRole().GetMagicAttack() : 0;
  // Unlike physical damage, this has no random spread: the same attributes give the same base.
  const int base = attack - std::max(target->GetRole().GetMagicDefence(), 1);
  FinishDamage(attacker, skill, target, mayCritical, LimitDamage(base), damage, critical);
  return 1;
}

int CBattleFormula::CalcElementDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill,
                                      CSmBattleUnit* target, bool mayCritical, int& damage, bool& critical,
                                      const SElementAttackInfo* attacks) const {
  if (!target) return -1;
  if (HitOnceRule(target, damage)) return 0;
  const int element = attacks ? attacks->GetStrongestElement()
                              : attacker ? attacker->GetRole().GetElementAttacktype() : -1;
  // An empty map gives -1 and ends here, before damage or critical is written. A strongest kind
  // above 5 ends here too, even if the map also holds valid kinds.
  if (element < 0 || element > CSmRoleAttackData::eWater) return -5;
  const int attack = attacks ? attacks->GetValue(static_cast<uint8_t>(element))
                             : attacker ? attacker->GetRole().GetElementAttack() : 0;
  // The floor is 0, not 1 as for physical and magic damage: attack 120 against resistance 150
  // deals nothing, and a critical leaves it at 0.
  const int value = std::clamp(attack - target->GetRole().GetAntiElementByIndex(element), 0, kMaxDamage);
  FinishDamage(attacker, skill, target, mayCritical, value, damage, critical);
  return 1;
}

int CBattleFormula::CalcBreakArmor(CSmBattleUnit* attacker, CSmBattleUnit* target, bool& broken) const {
  if (!attacker) return 1;
  if (!target) return -3;
  const SBattlePara& row = g_ActFormulaPara.GetBattleParaOfLevel(attacker->GetLevel());
  const bool facingApart = attacker->GetPersonDir() != target->GetPersonDir();
  const float factor = row.m_fValues[facingApart ? kOtherFacingBreak : kSameFacingBreak];
  const CSmRoleAttackData& a = attacker->GetRole();
  const CSmRoleAttackData& t = target->GetRole();
  // Factor 0.1 with attack 400 and defence 200 gives 0.2; break 50 adds 0.05 and armour 100 takes
  // off 0.1, leaving 0.15. Defence counts as at least 1 to avoid dividing by zero.
  const float chance = factor * (static_cast<float>(a.GetAttack()) / static_cast<float>(std::max(t.GetDefence(), 1))) +
                       static_cast<float>(a.GetBreakArmor()) / 1000 - static_cast<float>(t.GetDefenceArmor()) / 1000;
  broken = RandRateHit(chance);
  return 1;
}

int CBattleFormula::CalcCritical(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill,
                                 CSmBattleUnit* target, bool& critical) const {
  if (const int missing = MissingArgument(attacker, skill, target)) return missing;
  if (FixedRoll(skill, critical)) return 1;
  const SBattlePara& row = g_ActFormulaPara.GetBattleParaOfLevel(target->GetLevel());
  // Only the target's side lowers this chance: toughness 200 at a factor of 0.002 leaves 0.6, and
  // toughness 0 makes the critical certain. The row follows the target's level, whereas
  // CalcKnowing uses the attacker's.
  const float chance = 1 - static_cast<float>(target->GetRole().GetTortoise()) * row.m_fValues[kToughnessFactor];
  critical = RandRateHit(chance > kLeastRoll ? chance : kLeastRoll);
  return 1;
}

int CBattleFormula::CalcKnowing(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                                bool& knowing) const {
  if (const int missing = MissingArgument(attacker, skill, target)) return missing;
  if (FixedRoll(skill, knowing)) return 1;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  const SBattlePara& row = g_ActFormulaPara.GetBattleParaOfLevel(attacker->GetLevel());
  // Knowing 100 at a factor of 0.001 gives 0.1. A knowing bonus of 20 on a target outside a fight
  // makes 0.3, and a knock-down chance of 15 from behind makes 0.45.
  float chance = static_cast<float>(attacker->GetRole().GetKnowing()) * row.m_fValues[kKnowingFactor];
  if (logic && logic->m_nKnowingBonus > 0 && !target->IsInFightState()) {
    chance += static_cast<float>(logic->m_nKnowingBonus) / 100;
  }
  // From behind: the target faces away from the attacker.
  const gx::GxPoint apart = target->GetMapPos() - attacker->GetMapPos();
  gx::GxPoint facing;
  GEG_CalcDirFromYaw(facing.x, facing.y, target->GetDir());
  // A positive dot product means the target looks within 90 degrees of straight away from the
  // attacker. The length test comes first because two units on the same spot have no direction to
  // normalize.
  if (logic && logic->m_nKnockDownChance > 0 && apart.getLengthSq() > 0 && apart.normalize().dot(facing) > 0) {
    chance += static_cast<float>(logic->m_nKnockDownChance) / 100;
  }
  knowing = RandRateHit(chance > kLeastRoll ? chance : kLeastRoll);
  return 1;
}
