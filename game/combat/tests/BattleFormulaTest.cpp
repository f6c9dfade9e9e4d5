/*
 * Pins the numbers of the battle formulas: hit, critical, knowing and armour-break chances, and
 * physical, magic and element damage. A test puts two fresh units on the stage, writes the role
 * values the formula reads, fixes the random draw where a roll matters, and compares the return
 * code and the output arguments. Chances are checked by one draw just below and one just above the
 * expected value. Output arguments often start at a wrong value, so a call that leaves them
 * unwritten fails. The formula parameters are global, so they are reset after each test.
 */
#include "game/combat/skill/CBattleFormula.h"

#include <gtest/gtest.h>

#include "game/combat/tests/CombatStage.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/protocol/FormulaPara.h"

#include <memory>

namespace {

using namespace combattest;
using namespace skilltest;

// A draw that makes RandFloat(0, 1) give about `share`.
int DrawFor(double share) { return static_cast<int>(share * 2147483648.0); }
// The largest int, which stands for a share just under 1. DrawFor(1) can't be used for this, since
// 2147483648 doesn't fit an int.
constexpr int kHighestDraw = 0x7FFFFFFF;

class BattleFormulaTest : public CombatStage {
 protected:
  void TearDown() override {
    // The critical test overwrites a coefficient in this global; without the reset its last
    // multiplier would carry over into later tests.
    gFormulaPara_Orlyx = SFormulaPara_Orlyx();
    CombatStage::TearDown();
  }
  // A skill of the tables, kept for the test.
  const CGLSkillData_SwardSoul* Skill(uint32_t id) {
    SSkillDataInfo_SwardSoul record;
    record.m_SkillID = id;
    record.m_Stage = 1;
    record.m_SkillLevel = 1;
    m_Skills.push_back(CGLSkillData_SwardSoul::Create(record));
    // m_Skills owns the skill. The pointer stays good when the vector grows, because only the
    // unique_ptr moves, and it lasts as long as the fixture.
    return m_Skills.back().get();
  }
  // An attacker and a target of the given levels.
  void Fighters(uint16_t attackerLevel = 10, uint16_t targetLevel = 10) {
    // The attacker stands two units to the left of the target on the same row; the direction
    // values in the knowing tests rely on this. Each call replaces both pointers, so role values
    // set earlier don't carry over.
    m_pA = Unit(PERSON_TYPE_PLAYER, attackerLevel, gx::GxPoint(2, 1));
    m_pT = Unit(PERSON_TYPE_MONSTER, targetLevel, gx::GxPoint(4, 1));
  }
  const CBattleFormula& F() const { return GetBattleFormula(); }

  std::vector<std::unique_ptr<CGLSkillData_SwardSoul>> m_Skills;
  CCombatUnit* m_pA = nullptr;
  CCombatUnit* m_pT = nullptr;
};

// Chances of 0 or less and of 1 or more are settled without taking a draw, so they don't shift the
// random sequence. In between, one draw is taken and hits when it lies below the chance: 0.29 hits
// at 0.3 and 0.31 misses.
TEST_F(BattleFormulaTest, TheChanceTest) {
  const struct {
    float chance;
    int draw;
    bool hit;
    size_t draws;
  } cases[] = {{0, 0, false, 0},           {-1, 0, false, 0},       {1, kHighestDraw, true, 0},
               {2, kHighestDraw, true, 0}, {0.3f, DrawFor(0.29), true, 1}, {0.3f, DrawFor(0.31), false, 1}};
  for (const auto& c : cases) {
    CScriptedRandom draws({c.draw});
    EXPECT_EQ(CBattleFormula::RandRateHit(c.chance), c.hit) << c.chance;
    EXPECT_EQ(draws.Taken(), c.draws);
  }
}

// The expected values fit hit / (hit + dodge) plus 0.01 for each level the attacker is above the
// target: 300 / 400 = 0.75, and ten levels more give 0.85. A lower attacker loses nothing, so 10
// against 20 stays at 0.75. For 10 and 990 the quotient 0.01 is raised to 0.2.
TEST_F(BattleFormulaTest, HitRateByHitDodgeAndLevels) {
  const struct {
    int hit, dodge;
    uint16_t attackerLevel, targetLevel;
    float chance;
  } cases[] = {
      {300, 100, 10, 10, 0.75f},  {300, 100, 20, 10, 0.85f}, {300, 100, 10, 20, 0.75f},
      {10, 990, 10, 10, 0.2f},    // the floor
      {300, 100, 250, 1, 0.75f},  // level 250 counts as 1
      {300, 100, 5, 0, 0.79f},    // level 0 counts as 1
  };
  for (const auto& c : cases) {
    Fighters(c.attackerLevel, c.targetLevel);
    m_pA->GetRole().m_nHitRate = c.hit;
    m_pT->GetRole().m_nHideRate = c.dodge;
    float chance = -1;
    EXPECT_EQ(F().CalcHitRate(m_pA, Skill(kPlain), m_pT, chance), 1);
    EXPECT_FLOAT_EQ(chance, c.chance) << c.hit << " " << c.dodge << " " << c.attackerLevel << " " << c.targetLevel;
  }
  float chance = -1;
  // Both calls pass a null skill: a missing target is reported first, and the hit on oneself is
  // settled before the skill is needed.
  EXPECT_EQ(F().CalcHitRate(m_pA, nullptr, nullptr, chance), -3);
  EXPECT_EQ(F().CalcHitRate(m_pA, nullptr, m_pA, chance), 1);  // a unit always hits itself
  EXPECT_EQ(chance, 1.0f);
}

TEST_F(BattleFormulaTest, ASureHitHitsUnlessTheTargetIsImmune) {
  Fighters();
  m_pT->GetRole().m_nHideRate = 1000000;
  const struct {
    uint32_t skill;
    int flag;  // -1: none
    bool hit;
  } cases[] = {
      {kSure, -1, true},  {kSure, 18, false}, {kSure, 38, false},
      {kPlain, 18, true},  // a skill whose relation column is 1 reaches an immune target
      {kPiercing, 38, true}, {kPiercing, 18, false},
  };
  for (const auto& c : cases) {
    // The lowest draw: any test that is made passes.
    CScriptedRandom draws({0});
    // The same target serves all cases, so the flag of the previous one has to go first.
    m_pT->ClearAttachStateFlag();
    if (c.flag >= 0) m_pT->SetAttachStateFlag(c.flag);
    bool hit = !c.hit;
    EXPECT_EQ(F().CalcSkillHit(m_pA, Skill(c.skill), m_pT, hit), 1);
    EXPECT_EQ(hit, c.hit) << c.skill << " " << c.flag;
  }
  // Each missing argument has its own code, and hit still holds true after all three calls.
  bool hit = true;
  EXPECT_EQ(F().CalcSkillHit(nullptr, Skill(kSure), m_pT, hit), -1);
  EXPECT_EQ(F().CalcSkillHit(m_pA, nullptr, m_pT, hit), -2);
  EXPECT_EQ(F().CalcSkillHit(m_pA, Skill(kSure), nullptr, hit), -3);
  EXPECT_TRUE(hit);
}

// Without hit rate and dodge the quotient would be 0 / 0. The chance is then about 0.1, below the
// 0.2 floor that applies otherwise.
TEST_F(BattleFormulaTest, NoHitRateAndNoDodgeHitOneTimeInTen) {
  Fighters();
  for (const auto& [draw, expected] : {std::pair{DrawFor(0.09), true}, std::pair{DrawFor(0.11), false}}) {
    CScriptedRandom draws({draw});
    bool hit = !expected;
    ASSERT_EQ(F().CalcSkillHit(m_pA, Skill(kPlain), m_pT, hit), 1);
    EXPECT_EQ(hit, expected);
  }
}

// A draw of 1 << 30 is half the range and leaves the damage at attack minus defence: 100 - 1 = 99.
// The ends of the spread are 99 x 0.95 = 94.05 and 99 x 1.05 = 103.95, expected as 94 and 104. The
// result is held between 1 and 65535.
TEST_F(BattleFormulaTest, PhysicalDamageWithItsSpreadAndLimits) {
  const struct {
    int attack, defence, draw, damage;
  } cases[] = {
      {100, 0, 1 << 30, 99},        // defence counts as at least 1
      {100, 0, 0, 94},              // spread 0.05 from 94 ...
      {100, 0, kHighestDraw, 104},  // ... to 104
      {10, 500, 1 << 30, 1},        // never below 1
      {1000000, 1, 1 << 30, 65535},
  };
  for (const auto& c : cases) {
    Fighters();
    m_pA->GetRole().SetAttack(c.attack);
    m_pT->GetRole().SetDefence(c.defence);
    CScriptedRandom draws({c.draw});
    int damage = -7, extra = -7;
    bool critical = true;
    EXPECT_EQ(F().CalcPhysicalDamage(m_pA, Skill(kNever), m_pT, false, damage, critical, extra, 0), 1);
    EXPECT_EQ(damage, c.damage) << c.attack << " " << c.defence << " " << c.draw;
    EXPECT_FALSE(critical);
    EXPECT_EQ(extra, 0);
  }
  // An attack override replaces the attacker's.
  CScriptedRandom draws({1 << 30});
  int damage = 0, extra = 0;
  bool critical = false;
  // The attacker may be null when an override is given. The target is the one from the last case,
  // with defence 1, so 51 - 1 = 50.
  F().CalcPhysicalDamage(nullptr, Skill(kNever), m_pT, false, damage, critical, extra, 51);
  EXPECT_EQ(damage, 50);
  EXPECT_EQ(F().CalcPhysicalDamage(m_pA, Skill(kNever), nullptr, false, damage, critical, extra, 0), -1);
}

TEST_F(BattleFormulaTest, ACriticalHitTakesTheServersMultiplier) {
  Fighters();
  m_pA->GetRole().SetAttack(101);
  m_pT->GetRole().SetDefence(1);
  // The damage before the multiplier is 101 - 1 = 100, giving 150 and 225. The huge multiplier
  // shows that a critical result is limited by the int range and not by 65535.
  for (const auto& [multiplier, expected] : {std::pair{1.5f, 150}, std::pair{2.25f, 225}, std::pair{1e30f, 2147483647}}) {
    gFormulaPara_Orlyx.m_Coefficients[0] = multiplier;
    CScriptedRandom draws({1 << 30});
    int damage = 0, extra = 0;
    bool critical = false;
    ASSERT_EQ(F().CalcPhysicalDamage(m_pA, Skill(kSure), m_pT, true, damage, critical, extra, 0), 1);
    EXPECT_TRUE(critical);
    EXPECT_EQ(damage, expected) << multiplier;
  }
}

TEST_F(BattleFormulaTest, ElementDamageNeverGoesBelowNothing) {
  Fighters();
  // Role arrays are indexed by the slot constants, while SetValue takes the element constants; the
  // two must not be mixed. Here 50 - 80 would be negative and ends as 0, unlike physical damage,
  // which ends at 1.
  m_pT->GetRole().m_nAnti[CSmRoleAttackData::eFireSlot] = 80;
  SElementAttackInfo attacks;
  attacks.SetValue(CSmRoleAttackData::eFire, 50);
  int damage = -1;
  bool critical = false;
  EXPECT_EQ(F().CalcElementDamage(m_pA, Skill(kSure), m_pT, true, damage, critical, &attacks), 1);
  EXPECT_EQ(damage, 0);
  EXPECT_TRUE(critical);  // a critical 0 stays 0

  // Water at 130 now beats fire at 50, and the resistance of 80 counts against fire only.
  attacks.SetValue(CSmRoleAttackData::eWater, 130);
  critical = false;
  EXPECT_EQ(F().CalcElementDamage(m_pA, Skill(kNever), m_pT, true, damage, critical, &attacks), 1);
  EXPECT_EQ(damage, 130);  // water, unresisted
  EXPECT_EQ(attacks.GetStrongestElement(), CSmRoleAttackData::eWater);

  // From the attacker's own strongest element; none gives -5.
  m_pA->GetRole().m_nElemAttack[CSmRoleAttackData::eFireSlot] = 90;
  // Needed after writing the array directly, before the attacker's strongest element is used. Fire
  // then deals 90 - 80 = 10.
  m_pA->GetRole().RefreshElementAttack();
  EXPECT_EQ(F().CalcElementDamage(m_pA, Skill(kNever), m_pT, false, damage, critical, nullptr), 1);
  EXPECT_EQ(damage, 10);
  damage = 77;
  EXPECT_EQ(F().CalcElementDamage(nullptr, Skill(kNever), m_pT, false, damage, critical, nullptr), -5);
  const SElementAttackInfo none;
  // An attack list that is given but empty doesn't fall back to the attacker's own fire of 90. In
  // both -5 cases damage keeps its 77.
  EXPECT_EQ(F().CalcElementDamage(m_pA, Skill(kNever), m_pT, false, damage, critical, &none), -5);
  EXPECT_EQ(damage, 77);
}

TEST_F(BattleFormulaTest, ATargetHitOncePerCastTakesOnePointThenNothing) {
  Fighters();
  m_pA->GetRole().SetAttack(500);
  // With this flag the functions return 0 instead of 1, and the attack of 500 has no effect on the
  // damage.
  m_pT->SetAttachStateFlag(50);
  std::vector<int> dealt;
  for (int hit = 0; hit < 3; ++hit) {
    int damage = -1, extra = 0;
    bool critical = false;
    EXPECT_EQ(F().CalcPhysicalDamage(m_pA, Skill(kSure), m_pT, true, damage, critical, extra, 0), 0);
    dealt.push_back(damage);
  }
  EXPECT_EQ(dealt, (std::vector<int>{1, 0, 0}));
  int damage = -1;
  bool critical = false, broken = false;
  // The count is shared between damage kinds: the physical hits above have used up the one point,
  // so magic deals 0.
  EXPECT_EQ(F().CalcMagicDamage(m_pA, Skill(kSure), m_pT, true, damage, critical, broken, 0), 0);
  EXPECT_EQ(damage, 0);
  // A new dispatch starts the count again.
  GetBattleUnitSkillCommonManager().ClearHitOnce();
  SElementAttackInfo attacks;
  attacks.SetValue(0, 5);
  EXPECT_EQ(F().CalcElementDamage(m_pA, Skill(kSure), m_pT, true, damage, critical, &attacks), 0);
  EXPECT_EQ(damage, 1);
}

TEST_F(BattleFormulaTest, TheFixedChanceColumnDecidesCriticalAndKnowingRolls) {
  Fighters();
  const struct {
    uint32_t skill;
    int draw;
    bool result;
  } cases[] = {{kSure, kHighestDraw, true}, {kNever, 0, false}};
  // Each draw is the one that speaks against the expected result, so a normal roll couldn't
  // produce it.
  for (const auto& c : cases) {
    CScriptedRandom draws({c.draw});
    bool critical = !c.result, knowing = !c.result;
    EXPECT_EQ(F().CalcCritical(m_pA, Skill(c.skill), m_pT, critical), 1);
    EXPECT_EQ(F().CalcKnowing(m_pA, Skill(c.skill), m_pT, knowing), 1);
    EXPECT_EQ(critical, c.result);
    EXPECT_EQ(knowing, c.result);
  }
  bool flag = false;
  EXPECT_EQ(F().CalcCritical(nullptr, Skill(kSure), m_pT, flag), -1);
  EXPECT_EQ(F().CalcCritical(m_pA, nullptr, m_pT, flag), -2);
  EXPECT_EQ(F().CalcKnowing(m_pA, Skill(kSure), nullptr, flag), -3);
}

TEST_F(BattleFormulaTest, RollsWithoutABattleParameterRowUseTheBuiltInFactors) {
  Fighters();
  // Critical: 1 - toughness 100 x 0.0016 = 0.84.
  m_pT->GetRole().m_nRenXing = 100;
  for (const auto& [share, expected] : {std::pair{0.83, true}, std::pair{0.85, false}}) {
    CScriptedRandom draws({DrawFor(share)});
    bool critical = !expected;
    F().CalcCritical(m_pA, Skill(kPlain), m_pT, critical);
    EXPECT_EQ(critical, expected) << share;
  }
  // Knowing: 100 x 0.0038 = 0.38, against a fighting target seen from the front.
  m_pA->GetRole().m_nKnowing = 100;
  // Fighting and facing the attacker keep the state and back bonuses out, which would otherwise
  // add to the 0.38.
  m_pT->SetRoleBigState(BIG_STATE_FIGHT);
  m_pT->SetPersonDir(0);  // faces the attacker on its left
  for (const auto& [share, expected] : {std::pair{0.37, true}, std::pair{0.39, false}}) {
    CScriptedRandom draws({DrawFor(share)});
    bool knowing = !expected;
    F().CalcKnowing(m_pA, Skill(kPlain), m_pT, knowing);
    EXPECT_EQ(knowing, expected) << share;
  }
  // Armour break: factor 10 x attack / defence, plus and minus the armour values.
  m_pA->GetRole().SetAttack(1);
  m_pT->GetRole().SetDefence(100);
  // Each armour point weighs 0.001, so the sum is 0.2, between the two shares tested.
  m_pA->GetRole().m_nBreakArmor = 200;
  m_pT->GetRole().m_nDefenceArmor = 100;  // 0.1 + 0.2 - 0.1
  for (const auto& [share, expected] : {std::pair{0.19, true}, std::pair{0.21, false}}) {
    CScriptedRandom draws({DrawFor(share)});
    bool broken = !expected;
    EXPECT_EQ(F().CalcBreakArmor(m_pA, m_pT, broken), 1);
    EXPECT_EQ(broken, expected) << share;
  }
  bool broken = true;
  EXPECT_EQ(F().CalcBreakArmor(nullptr, m_pT, broken), 1);
  EXPECT_TRUE(broken);
  EXPECT_EQ(F().CalcBreakArmor(m_pA, nullptr, broken), -3);
}

// With no knowing value set, a target that isn't fighting gives 0.5 and one hit from behind 0.3;
// both add up to 0.8. With neither, the chance is raised from 0 to 0.01, which the draws 0.005 and
// 0.015 bracket.
TEST_F(BattleFormulaTest, KnowingBonusesAgainstAnUnengagedTargetAndFromBehind) {
  const struct {
    uint8_t state;
    int direction;  // the target's, with the attacker on its left
    float chance;
  } cases[] = {{BIG_STATE_FIGHT, 0, 0.01f},  // the least chance
               {BIG_STATE_NORMAL, 0, 0.5f},
               {BIG_STATE_FIGHT, 1, 0.3f},
               {BIG_STATE_NORMAL, 1, 0.8f}};
  for (const auto& c : cases) {
    for (const auto& [offset, expected] : {std::pair{-0.005, true}, std::pair{0.005, false}}) {
      Fighters();
      m_pT->SetRoleBigState(c.state);
      m_pT->SetPersonDir(c.direction);
      CScriptedRandom draws({DrawFor(c.chance + offset)});
      bool knowing = !expected;
      F().CalcKnowing(m_pA, Skill(kPlain), m_pT, knowing);
      EXPECT_EQ(knowing, expected) << int(c.state) << " " << c.direction << " " << offset;
    }
  }
}

TEST_F(BattleFormulaTest, MagicDamageBreaksArmourOnTheAttacker) {
  class CBufferHooks : public CSilentCombatLink {
   public:
    // Records who was given which buffer, so the test can tell that the armour break puts buffer
    // 60 on the attacker and not on the target.
    void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override {
      m_Given.emplace_back(&unit, buffer.m_BufferID);
    }
    std::vector<std::pair<CSmBattleUnit*, uint32_t>> m_Given;
  } hooks;
  SetBattleUnitHooks(&hooks);
  Fighters();
  m_pA->GetRole().m_nAttackJueJi = 300;
  m_pA->GetRole().SetAttack(50);  // 10 x 50 / 1: certain
  m_pT->GetRole().m_nDefenceJueJi = 100;
  int damage = 0;
  bool critical = false, broken = false;
  EXPECT_EQ(F().CalcMagicDamage(m_pA, Skill(kNever), m_pT, true, damage, critical, broken, 0), 1);
  EXPECT_EQ(damage, 200);
  EXPECT_TRUE(broken);
  ASSERT_EQ(hooks.m_Given.size(), 1u);
  EXPECT_EQ(hooks.m_Given[0], (std::pair<CSmBattleUnit*, uint32_t>{m_pA, 60}));

  // An override above 0 replaces the magic attack; limits as for physical damage.
  m_pA->GetRole().SetAttack(0);
  // Attack 0 against this defence makes the break chance 0, so no second buffer may appear. The
  // damage still uses only the magic defence of 100: 90 - 100 ends as 1, and 200000 - 100 as
  // 65535.
  m_pT->GetRole().SetDefence(1000000);
  broken = false;
  EXPECT_EQ(F().CalcMagicDamage(m_pA, Skill(kNever), m_pT, false, damage, critical, broken, 90), 1);
  EXPECT_EQ(damage, 1);
  EXPECT_EQ(F().CalcMagicDamage(m_pA, Skill(kNever), m_pT, false, damage, critical, broken, 200000), 1);
  EXPECT_EQ(damage, 65535);
  EXPECT_EQ(hooks.m_Given.size(), 1u);
  // hooks is local to this test, so the fixture's own hooks must be back in place before it goes
  // out of scope.
  SetBattleUnitHooks(&m_UnitHooks);
}

}  // namespace
