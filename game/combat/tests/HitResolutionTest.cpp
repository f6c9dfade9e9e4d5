#include "game/combat/tests/HitStage.h"
#include "game/battle/playback/CSmBattleBloodTip.h"
#include "game/data/tests/ScriptedRandom.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <gtest/gtest.h>

using namespace hittest;

class HitResolutionTest : public HitStage {
 protected:
  CSmBattleBloodTip& Tip() { return *m_pMapScene->GetBattleBloodTip(); }
  // The numbers shown over monsters (the first style's pool).
  int NumbersShown() {
    int shown = 0;
    for (gx::GxLabelBMFont* label : Tip().GetLabelPool(CSmBattleBloodTip::kFirstStylePool)) {
      shown += label->isVisible() ? 1 : 0;
    }
    return shown;
  }
  // A proc buffer of the type (103 attack, 104 being hit) on the unit: at
  // 100 % it applies skill one to its carrier and skill two to the other.
  void CarryProc(CSmBattleUnit* unit, int type, int skillOne, int skillTwo) {
    SSkillEffectInfo& row = m_Procs.emplace_back();
    row.m_nID = 8600 + static_cast<int>(m_Procs.size());
    row.m_nEffectKind = type;
    row.m_Values14To18[1] = 0;  // kept when its carrier's harmful skill lands
    row.m_Funcs[0] = Pair(100, 0);
    row.m_Funcs[1] = Pair(skillOne, 0);
    row.m_Funcs[2] = Pair(1, 0);
    row.m_Funcs[3] = Pair(3, 0);
    row.m_Funcs[4] = Pair(skillTwo, 0);
    row.m_Funcs[5] = Pair(1, 0);
    row.m_Funcs[6] = Pair(3, 0);
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_BufferID = static_cast<uint32_t>(row.m_nID);
    buffer.m_pEffectInfo = &row;
    buffer.m_Level = 1;
    unit->GetBufferList().push_back(buffer);
    unit->SetAttachStateFlag(CSmBattleUnit::AttachFlagOfBufferType(type));
  }
  std::list<SSkillEffectInfo> m_Procs;
};

TEST_F(HitResolutionTest, AMissShowsTheDodgeAndGivesBuffer10WithoutTheLogic) {
  CScriptedRandom random({2147483647});  // above any rolled chance
  Land(kMaybeSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_Units.m_Buffers, std::vector<std::string>{"2:10:1"});
  ASSERT_EQ(Tip().GetDodgePool().size(), 1u);
  EXPECT_TRUE(Tip().GetDodgePool()[0]->isVisible());
  EXPECT_TRUE(Engine().GetHitFactors().empty());
}

TEST_F(HitResolutionTest, AHitStaggersOrKnocksDownAndShowsItsNumber) {
  Land(kHurtSkill, m_pAttacker, m_pTarget);  // knocks down at 100 %
  EXPECT_EQ(m_pTarget->GetRoleBigState(), BIG_STATE_KNOCKED);
  EXPECT_EQ(m_pTarget->GetPersonDir(), 0);  // turned to the attacker on its left
  EXPECT_EQ(NumbersShown(), 1);

  enginetest::CUnit* other = Fighter(3, PERSON_TYPE_MONSTER, 4, 2);
  other->SetAttachStateFlag(55);  // never knocked down: staggers
  Land(kHurtSkill, m_pAttacker, other);
  EXPECT_EQ(other->GetRoleBigState(), BIG_STATE_STAGGER);
  EXPECT_EQ(other->GetHP(), 900);
}

TEST_F(HitResolutionTest, HeldOrFrozenTargetsShowNoHit) {
  for (int flag : {48, 52}) {
    SCOPED_TRACE(flag);
    enginetest::CUnit* unit = Fighter(10 + flag, PERSON_TYPE_MONSTER, 4, 2);
    unit->SetAttachStateFlag(flag);
    const int shown = NumbersShown();
    Land(kHurtSkill, m_pAttacker, unit);
    EXPECT_EQ(unit->GetHP(), 900);  // the damage still lands
    EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
    EXPECT_EQ(NumbersShown(), shown);
  }
}

TEST_F(HitResolutionTest, TheMissingRoadStillPopsItsHitFactor) {
  Engine().PushHitFactor(1.0f);
  EXPECT_EQ(Engine().DispatchSkillLogic(m_pAttacker, nullptr, m_pTarget, 0, 0), -1);
  EXPECT_TRUE(Engine().GetHitFactors().empty());
  EXPECT_EQ(Engine().GetDispatchDepth(), 0);
}

// The attacker's proc applies the same normal attack to itself, which
// raises the proc again: the nesting stops after 8 dispatches in all, and
// the hit-factor stack is balanced.
TEST_F(HitResolutionTest, ASelfTriggeringProcStopsAtTheDepthLimit) {
  g_ActFormulaPara.m_nDefaultAttackSkillID = static_cast<int32_t>(kOtherMarkSkill);
  CarryProc(m_pAttacker, 103, static_cast<int>(kOtherMarkSkill), -1);
  Land(kOtherMarkSkill, m_pAttacker, m_pTarget);
  std::vector<std::string> applied = {MarkOn(2, 8)};
  applied.insert(applied.end(), BattleUnitSkillCommonManager::kMaxDispatchDepth - 1, MarkOn(1, 8));
  EXPECT_EQ(m_Units.m_Buffers, applied);
  EXPECT_TRUE(Engine().GetHitFactors().empty());
  EXPECT_EQ(Engine().GetDispatchDepth(), 0);
}

// Two attack procs each hit the target again inside the cast: both see the
// cast's first hit recorded, so that a target hit only once a cast (flag 50)
// loses its 1 HP to the first hit alone; the record is empty once the cast
// is done.
TEST_F(HitResolutionTest, NestedDispatchesKeepTheCastsHitOnceRecord) {
  g_ActFormulaPara.m_nDefaultAttackSkillID = static_cast<int32_t>(kHurtSkill);
  CarryProc(m_pAttacker, 103, -1, static_cast<int>(kHurtAgainSkill));
  CarryProc(m_pAttacker, 103, -1, static_cast<int>(kHurtAgainSkill));
  m_pTarget->SetAttachStateFlag(50);
  Land(kHurtSkill, m_pAttacker, m_pTarget);
  const std::string hurt = "2:" + std::to_string(kHurt);
  EXPECT_EQ(std::count(m_Units.m_Buffers.begin(), m_Units.m_Buffers.end(), hurt), 3);  // three hits
  EXPECT_EQ(m_pTarget->GetHP(), 999);
  EXPECT_FALSE(Engine().IsHitOnce(2));
  // Without the flag each of the three hits takes its 100.
  m_pTarget->ClearAttachStateFlag();
  Land(kHurtSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_pTarget->GetHP(), 699);
}

// A proc needing a buffer (effect column 39) reacts only while its carrier
// holds that buffer.
TEST_F(HitResolutionTest, BeingHitRaisesTheTargetsProcsOnlyForNormalAttacks) {
  CarryProc(m_pTarget, 104, static_cast<int>(kOtherMarkSkill), -1);
  Land(kAlternate, m_pAttacker, m_pTarget);
  EXPECT_EQ(std::count(m_Units.m_Buffers.begin(), m_Units.m_Buffers.end(), MarkOn(2, 8)), 1);  // the alternate's own
  m_Units.m_Buffers.clear();
  g_ActFormulaPara.m_nDefaultAttackSkillID = static_cast<int32_t>(kAlternate);
  Land(kAlternate, m_pAttacker, m_pTarget);
  EXPECT_EQ(std::count(m_Units.m_Buffers.begin(), m_Units.m_Buffers.end(), MarkOn(2, 8)), 2);

  m_Units.m_Buffers.clear();
  m_Procs.back().m_Funcs[7] = Pair(kMark + 3, 0);
  Land(kAlternate, m_pAttacker, m_pTarget);
  EXPECT_EQ(std::count(m_Units.m_Buffers.begin(), m_Units.m_Buffers.end(), MarkOn(2, 8)), 1);
}

// Skills 28, 40, 41 and 42 lose their intonation to any damage effect;
// others only to a control or to the push-back roll, which adds 50 % of the
// intonation time unless that passes the whole time.
TEST_F(HitResolutionTest, InterruptionByTheEffectType) {
  struct Case {
    uint32_t skill;
    int effect;
    float start;
    float left;
  };
  const Case cases[] = {{40, kHurt, 0.2f, -1},
                        {42, kAreaHurt, 0.2f, -1},
                        {skilltest::kWind, kHurt, 0.2f, 0.2f},
                        {skilltest::kWind, kControl, 0.2f, -1},
                        {28, kControl, 0.2f, -1},
                        {skilltest::kWind, kPushBack, 0.2f, 0.45f},
                        {skilltest::kWind, kPushBack, 0.3f, -1},
                        {skilltest::kStrike, kPushBack, 0.2f, 0.95f}};
  int tag = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " by " + std::to_string(c.effect));
    enginetest::CUnit* unit = Fighter(tag++, PERSON_TYPE_MONSTER, 4, 2);
    unit->GetSkillDataMng()->AddSkillData(skilltest::Record(c.skill));
    CGLSkillData_SwardSoul* skill = Skill(unit, c.skill);
    ASSERT_NE(skill, nullptr);
    skill->GetSkillDataInfo().m_fIntonateLeft = c.start;
    unit->GetSkillDataMng()->SetCurrentIntonateSkill(skill);
    CScriptedRandom random({0});
    EXPECT_EQ(Engine().InterruptSkillPreparation(unit, FindSkillEffectInfo(static_cast<uint32_t>(c.effect))), 1);
    EXPECT_FLOAT_EQ(skill->GetSkillDataInfo().m_fIntonateLeft, c.left);
  }
  EXPECT_EQ(Engine().InterruptSkillPreparation(nullptr, FindSkillEffectInfo(kHurt)), -1);
}

// A channel ends on a control; a push-back ends it only once its time has
// run out.
TEST_F(HitResolutionTest, AChannelIsEndedNeverPushedBack) {
  m_pTarget->GetSkillDataMng()->AddSkillData(skilltest::Record(skilltest::kQuick));
  ASSERT_TRUE(m_pTarget->GetSkillDataMng()->StartChannel(Skill(m_pTarget, skilltest::kQuick)));
  m_pTarget->SetSkillAction(CSmBattleUnit::kPhaseIntonate, false, 0);
  CScriptedRandom random({0});
  Engine().InterruptSkillPreparation(m_pTarget, FindSkillEffectInfo(kPushBack));
  EXPECT_EQ(m_pTarget->GetSkillAction(), CSmBattleUnit::kPhaseIntonate);
  Engine().InterruptSkillPreparation(m_pTarget, FindSkillEffectInfo(kControl));
  EXPECT_EQ(m_pTarget->GetSkillAction(), CSmBattleUnit::kPhaseNone);
}

// A leaving buffer of a type with undo work takes its change back; a tick
// does its buffer's work.
TEST_F(HitResolutionTest, BufferWorkIsUndoneAndTickedByItsType) {
  buffertest::LoadBufferTables(m_Bundle);
  SBattleUnitBuffer_SwordSoul adding;  // attack + 100 while it lasts
  adding.m_BufferID = buffertest::kAttackAdd;
  adding.m_pEffectInfo = FindSkillEffectInfo(buffertest::kAttackAdd);
  adding.m_Level = 1;
  m_pTarget->GetRole().SetAttack(100);
  ASSERT_EQ(Engine().AddBuffer(m_pTarget, adding, 0), 1);
  ASSERT_EQ(m_pTarget->GetRole().GetAttack(), 200);
  Carry(m_pTarget, kTicking);
  m_pTarget->RemoveBufferByID(buffertest::kAttackAdd, 0);
  m_pTarget->RemoveBufferByID(kTicking, 0);  // no undo work for its type
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 100);
  SBattleUnitBuffer_SwordSoul poison;  // 50 HP a tick
  poison.m_BufferID = buffertest::kPoison;
  poison.m_pEffectInfo = FindSkillEffectInfo(buffertest::kPoison);
  poison.m_Level = 1;
  EXPECT_EQ(Engine().UpdateBufferTick(m_pTarget, poison), 1);
  EXPECT_EQ(m_pTarget->GetHP(), 950);
  EXPECT_EQ(Engine().OnBufferRemoved(m_pTarget, SBattleUnitBuffer_SwordSoul()), 0);
  buffertest::ClearBufferTables();
}

TEST_F(HitResolutionTest, HiddenUnitsAreSeenOnlyThroughTheirFlags) {
  struct Case {
    std::vector<int> unitFlags;
    std::vector<int> observerFlags;
    bool visible;
  };
  const Case cases[] = {{{}, {}, true}, {{0}, {}, false}, {{0, 45}, {}, true}, {{0}, {44}, true}};
  int tag = 40;
  for (const Case& c : cases) {
    enginetest::CUnit* unit = Fighter(tag++, PERSON_TYPE_MONSTER, 4, 2);
    enginetest::CUnit* observer = Fighter(tag++, PERSON_TYPE_PLAYER, 5, 2);
    for (int flag : c.unitFlags) unit->SetAttachStateFlag(flag);
    for (int flag : c.observerFlags) observer->SetAttachStateFlag(flag);
    EXPECT_EQ(BattleUnitSkillCommonManager::IsVisibleTo(unit, observer), c.visible);
  }
  EXPECT_FALSE(BattleUnitSkillCommonManager::IsVisibleTo(m_pTarget, nullptr));
}

// The living units around a unit, nearest first, at most the count: the
// side's enemies for harm, its friends otherwise.
TEST_F(HitResolutionTest, UnitsNearAUnitAreFoundByOneAreaSearch) {
  enginetest::CUnit* far = Fighter(50, PERSON_TYPE_MONSTER, 5, 2);
  enginetest::CUnit* near = Fighter(51, PERSON_TYPE_MONSTER, 3.5f, 2);
  enginetest::CUnit* dead = Fighter(52, PERSON_TYPE_MONSTER, 3.2f, 2);
  dead->SetRoleBigState(BIG_STATE_DEAD);
  Fighter(53, PERSON_TYPE_MONSTER, 20, 2);  // out of reach
  enginetest::CUnit* friendly = Fighter(54, PERSON_TYPE_PLAYER, 3.3f, 2);
  BattleUnitSkillCommonManager::UnitList units;
  EXPECT_EQ(Engine().GetUnitsNearUnit(m_pTarget, 3, 5, m_pAttacker, true, units), 1);
  EXPECT_EQ(units, (BattleUnitSkillCommonManager::UnitList{near, far}));
  Engine().GetUnitsNearUnit(m_pTarget, 3, 1, m_pAttacker, true, units);
  EXPECT_EQ(units, BattleUnitSkillCommonManager::UnitList{near});
  Engine().GetUnitsNearUnit(m_pTarget, 3, 5, m_pAttacker, false, units);
  EXPECT_EQ(units, (BattleUnitSkillCommonManager::UnitList{friendly, m_pAttacker}));
  EXPECT_EQ(Engine().GetUnitsNearUnit(nullptr, 3, 5, m_pAttacker, true, units), -1);
  EXPECT_TRUE(units.empty());
}

// Without a resolver of its own the bullet store lands its bullets through
// the engine, and each dispatch pops the hit value the landing pushed.
TEST_F(HitResolutionTest, ABulletOfTheStoreLandsThroughTheEngine) {
  SBulletInfo_SwordSoul bullet;
  bullet.m_AttackerID = 1;
  bullet.m_TargetID = 2;
  bullet.SetSkill(*HitSkill(kHurtAgainSkill));
  bullet.m_fHitValue = 2.0f;
  GetSkillBulletMng().AddSkillBullet(Scene(), bullet);
  GetSkillBulletMng().UpdateSkillBullets(Scene(), 0.1f);
  EXPECT_EQ(m_pTarget->GetHP(), 900);
  EXPECT_EQ(m_pTarget->GetRoleBigState(), BIG_STATE_STAGGER);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_TRUE(Engine().GetHitFactors().empty());
}
