#include "game/combat/tests/HitStage.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "game/data/tests/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace hittest;

class SkillLogicTest : public HitStage {
 protected:
  std::vector<std::string>& Applied() { return m_Units.m_Buffers; }
};

// Each case: a skill's logic function landing with a setup of the units
// (buffers carried, HP, scripted draws) and the buffers it applies in order.
TEST_F(SkillLogicTest, EachLogicFunctionAppliesItsSlots) {
  constexpr int kBig = 2147483647;
  struct Case {
    const char* name;
    uint32_t skill;
    uint8_t alt;
    int stacks;  // kMark + 7 buffers on the target
    std::vector<int> draws;
    std::vector<std::string> applied;
  };
  const Case cases[] = {
      {"1000 even slots", kAlternate, 0, 0, {}, {MarkOn(2, 0), MarkOn(2, 2), MarkOn(2, 4), MarkOn(2, 6), MarkOn(2, 8)}},
      {"1000 odd slots", kAlternate, 1, 0, {}, {MarkOn(2, 1), MarkOn(2, 3), MarkOn(2, 5), MarkOn(2, 7), MarkOn(2, 9)}},
      // Three draws asked of slots 3 and 5 only: the last drawn first, then
      // the one left, each once.
      {"1004 without repeat", kDrawn, 0, 0, {kBig, 0}, {MarkOn(2, 0), MarkOn(2, 1), MarkOn(2, 5), MarkOn(2, 3)}},
      {"2001 stacks up to 2", kStacks, 0, 3, {}, {MarkOn(2, 0, 5)}},
      {"2001 without stacks", kStacks, 0, 0, {}, {MarkOn(2, 0)}},
      {"2003 one stack: no tier", kTiers, 0, 1, {}, {MarkOn(2, 0), MarkOn(2, 1)}},
      {"2003 two stacks: first tier", kTiers, 0, 2, {}, {MarkOn(2, 5), MarkOn(2, 6)}},
      {"2003 three stacks: first tier", kTiers, 0, 3, {}, {MarkOn(2, 5), MarkOn(2, 6)}},
      {"2003 four stacks: second tier", kTiers, 0, 4, {}, {MarkOn(2, 8), MarkOn(2, 9)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Applied().clear();
    m_pTarget->GetBufferList().clear();
    Carry(m_pTarget, kMark + 7, c.stacks);
    CScriptedRandom random(c.draws);
    Land(c.skill, m_pAttacker, m_pTarget, c.alt);
    EXPECT_EQ(Applied(), c.applied);
  }
}

TEST_F(SkillLogicTest, StacksAreRemovedWhenTheRowSaysSo) {
  Carry(m_pTarget, kMark + 7, 3);
  Land(kStacks, m_pAttacker, m_pTarget);
  EXPECT_EQ(Applied(), std::vector<std::string>{MarkOn(2, 0, 5)});
  EXPECT_EQ(m_pTarget->CountBuffer(kMark + 7), 0);
}

// Thresholds 50 % (slot 2), 20 % (slot 4), 0 % (slot 6) and 30 % (slot 8,
// which has no row). The share of HP is the attribute record's player HP,
// which is always 0, over the maximum: the highest slot with a row and a
// threshold above 0 applies whatever HP the unit has; a maximum of 0 takes
// slot 0 without dividing.
TEST_F(SkillLogicTest, HealthThresholdsReadTheRecordsPlayerHpOfZero) {
  struct Case {
    int hp;
    int max;
    int slot;
  };
  const Case cases[] = {{1000, 1000, 4}, {400, 1000, 4}, {100, 1000, 4}, {0, 1000, 4}, {0, 0, 0}};
  for (const auto& [skill, unit] : {std::pair{kTargetHealth, m_pTarget}, std::pair{kOwnHealth, m_pAttacker}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(skill) + " at " + std::to_string(c.hp) + " of " + std::to_string(c.max));
      Applied().clear();
      unit->SetMaxHP(c.max);
      unit->SetHp(c.hp);
      Land(skill, m_pAttacker, m_pTarget);
      EXPECT_EQ(Applied(), std::vector<std::string>{MarkOn(2, c.slot)});
    }
    unit->SetMaxHP(1000);
    unit->SetHp(1000);
  }
}

// A summon effect lands on any map, a battle mission or not: the mission
// scene makes the monster at the attacker's level, and it flies in to the
// attacker's side, of its camp, owned by it.
TEST_F(SkillLogicTest, ASummonComesOnAnOrdinaryMap) {
  ASSERT_FALSE(m_pMapScene->IsBattleMission());
  m_pAttacker->SetGodCamp(2);
  m_pAttacker->SetPersonDir(1);
  Land(kSummonSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_Units.m_Mission,
            std::vector<std::string>{"summon 77 at level " + std::to_string(m_pAttacker->GetLevel())});
  ASSERT_EQ(m_Units.m_Summons.size(), 1u);
  const CSmNpcSummon* summon = m_Units.m_Summons[0];
  EXPECT_EQ(summon->GetOwnerPlayerID(), 1);
  EXPECT_EQ(summon->GetGodCamp(), 2);
  EXPECT_EQ(summon->GetSummonState(), CSmNpcSummon::eFlyIn);
  EXPECT_FLOAT_EQ(summon->GetSummonTarget().x, m_pAttacker->GetMapPos().x + 0.5f);
}

TEST_F(SkillLogicTest, ATargetDyingFromTheSkillGivesTheAttackerItsSlots) {
  m_pTarget->SetHp(100);  // the kill effect's damage takes the last of it
  Land(kOnKill, m_pAttacker, m_pTarget);
  EXPECT_TRUE(m_pTarget->IsInDeathState());
  const std::vector<std::string> dying = {MarkOn(2, 0), "2:" + std::to_string(kKill), MarkOn(2, 2),
                                          MarkOn(1, 3), MarkOn(1, 4), MarkOn(1, 5)};
  EXPECT_EQ(Applied(), dying);

  // Already dead before: the attacker gets nothing.
  Applied().clear();
  Land(kOnKill, m_pAttacker, m_pTarget);
  EXPECT_EQ(Applied(), (std::vector<std::string>{MarkOn(2, 0), "2:" + std::to_string(kKill), MarkOn(2, 2)}));
}

// Flag 42 refuses a harmful effect (category 500 and up), flag 41 a
// harmless one.
TEST_F(SkillLogicTest, ImmunitiesRefuseByTheEffectsCategory) {
  struct Case {
    int flag;
    uint32_t skill;
    bool applied;
  };
  const Case cases[] = {{42, kHarmfulSkill, false}, {41, kHarmfulSkill, true}, {41, kAlternate, false},
                        {42, kAlternate, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + " against " + std::to_string(c.skill));
    Applied().clear();
    m_pTarget->ClearAttachStateFlag();
    m_pTarget->SetAttachStateFlag(c.flag);
    Land(c.skill, m_pAttacker, m_pTarget);
    EXPECT_EQ(!Applied().empty(), c.applied);
  }
  // Flag 35 refuses every effect (the hit itself is applied here directly).
  m_pTarget->SetAttachStateFlag(35);
  const std::unique_ptr<CGLSkillData_SwardSoul> skill = HitSkill(kAlternate);
  SSkillLgcPara para;
  para.m_pAttacker = m_pAttacker;
  para.m_pTarget = m_pTarget;
  para.m_pSkill = skill.get();
  para.m_pLgcData = skill->GetLgcData();
  para.m_pEffect = FindSkillEffectInfo(kMark);
  Applied().clear();
  EXPECT_EQ(Engine().ApplySkillEffect(para, 0), 1);
  EXPECT_TRUE(Applied().empty());
  para.m_pEffect = nullptr;
  EXPECT_EQ(Engine().ApplySkillEffect(para, 0), -1);
}

TEST_F(SkillLogicTest, ADamageEffectStillHandsItsBufferOn) {
  Land(kHurtSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_pTarget->GetHP(), 900);
  EXPECT_EQ(Applied(), std::vector<std::string>{"2:" + std::to_string(kHurt)});
}

// Kind 0 = 1 and value 0 = 0.5 at level 3: up to 2 of each named category
// (7 and 8) go; category 9 stays.
TEST_F(SkillLogicTest, ADispelTakesUpToItsCountOfEachCategory) {
  Carry(m_pTarget, kCategory7, 3);
  Carry(m_pTarget, kCategory8, 3);
  Carry(m_pTarget, kCategory9, 2);
  Land(kDispelSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_pTarget->CountBuffer(kCategory7), 1);
  EXPECT_EQ(m_pTarget->CountBuffer(kCategory8), 1);
  EXPECT_EQ(m_pTarget->CountBuffer(kCategory9), 2);
}

// A proc buffer: skill one on its carrier, skill two on the other unit, at
// the buffer's chance.
TEST_F(SkillLogicTest, AProcRollsItsChance) {
  for (int chance : {0, 100}) {
    SCOPED_TRACE(chance);
    Applied().clear();
    SBattleUnitBuffer_SwordSoul proc;
    SSkillEffectInfo row;
    row.m_nID = 8500;
    row.m_nEffectKind = 103;
    row.m_Funcs[0] = Pair(chance, 0);
    row.m_Funcs[1] = Pair(static_cast<int>(kAlternate), 0);
    row.m_Funcs[2] = Pair(1, 0);
    row.m_Funcs[3] = Pair(1, 1);  // level 1 + 1 per buffer level
    row.m_Funcs[4] = Pair(static_cast<int>(kOtherMarkSkill), 0);
    row.m_Funcs[5] = Pair(1, 0);
    row.m_Funcs[6] = Pair(4, 0);
    proc.m_pEffectInfo = &row;
    proc.m_Level = 2;
    EXPECT_EQ(Engine().TriggerProcSkills(m_pAttacker, m_pTarget, proc), 1);
    const std::vector<std::string> applied = {MarkOn(1, 0, 3), MarkOn(1, 2, 3), MarkOn(1, 4, 3), MarkOn(1, 6, 3),
                                              MarkOn(1, 8, 3), MarkOn(2, 8, 4)};
    EXPECT_EQ(Applied(), chance ? applied : std::vector<std::string>{});
    EXPECT_TRUE(Engine().GetHitFactors().empty());
  }
  EXPECT_EQ(Engine().TriggerProcSkills(nullptr, m_pTarget, SBattleUnitBuffer_SwordSoul()), -1);
}
