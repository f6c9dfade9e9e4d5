#include "game/scene/figures/CSmBattleUnit.h"

#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/UnitStage.h"

#include <cmath>

namespace {

// A battle unit of the tests: a monster unless said otherwise.
class CTestUnit : public CSmBattleUnit {
 public:
  static CTestUnit* create(enum_person_type type = PERSON_TYPE_MONSTER) {
    CTestUnit* unit = CreateLayer<CTestUnit>();
    unit->SetPersonType(type);
    return unit;
  }
  using CSmBattleUnit::UpdateBigState;
};

class CSmBattleUnitTest : public UnitStage {
 protected:
  CTestUnit* Built(enum_person_type type = PERSON_TYPE_MONSTER) {
    CTestUnit* unit = OnStage(CTestUnit::create(type));
    EXPECT_TRUE(unit->BuildPerson());
    return unit;
  }
};

}  // namespace

TEST_F(CSmBattleUnitTest, ANewUnitStandsWithClearedAttributes) {
  CTestUnit* unit = OnStage(CTestUnit::create());
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(unit->GetCurSkill(), UINT32_MAX);
  EXPECT_EQ(unit->GetTargetTag(), -1);
  EXPECT_EQ(unit->GetPatrolType(), 0xFF);
  EXPECT_EQ(unit->GetMonsterType(), 0xFF);
  EXPECT_TRUE(unit->IsNeedAI());
  EXPECT_FLOAT_EQ(unit->GetLaunchSpeed(), 1000);
  EXPECT_FALSE(unit->GetPosControl().IsOpen(0));
  const CSmRoleAttackData& role = unit->GetRole();
  EXPECT_EQ(role.GetElementAttacktype(), CSmRoleAttackData::kNoElement);
  EXPECT_FLOAT_EQ(role.GetDamageAreaPara(), 1.0f);
  for (int flag = 0; flag < 64; ++flag) EXPECT_FALSE(unit->IsHaveAttachStateFlag(flag));
}

TEST_F(CSmBattleUnitTest, AKnockUpStartsFromItsHeight) {
  const struct {
    uint8_t state;
    float height, launch;
  } cases[] = {{BIG_STATE_KNOCKED, 250, 550}, {BIG_STATE_KNOCKED, 50, 1000}, {BIG_STATE_KNOCKED, 400, 100},
               {BIG_STATE_KNOCKED, 500, 100}, {BIG_STATE_KNOCKED, 100, 1000}, {BIG_STATE_DEAD, 250, 700}};
  for (const auto& c : cases) {
    CTestUnit* unit = Built();
    unit->SetPlayerYPosOffset(c.height);
    unit->SetRoleBigState(c.state);
    EXPECT_FLOAT_EQ(unit->GetLaunchSpeed(), c.launch) << c.height;
    EXPECT_FLOAT_EQ(unit->GetStartHeight(), c.height);
    EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_DOWN);
  }
}

TEST_F(CSmBattleUnitTest, FightingKeepsASkillsActionWhileItIntonates) {
  CTestUnit* unit = Built();
  unit->ChangeAction(OBJ_ACTION_HIT, false);
  unit->SetSkillAction(CSmBattleUnit::kPhaseIntonate, false, 0);
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_HIT);
  unit->SetSkillAction(CSmBattleUnit::kPhaseNone, false, 0);
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
}

TEST_F(CSmBattleUnitTest, AStaggerHopsAndStandsAfterItsTime) {
  CTestUnit* unit = Built();
  unit->SetAIControl(std::make_unique<RecordingAI>(&m_Hooks.m_Calls));
  unit->SetRoleBigState(BIG_STATE_STAGGER);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_BEHIT);
  unit->UpdateBigState(0.1f);
  EXPECT_NEAR(unit->GetPlayerYPosOffset(), 7 * std::sin(0.1f / 0.35f * 4 * 3.1415927f + 3.1415927f), 1e-4);
  unit->UpdateBigState(0.25f);  // 0.35 s: not yet beyond
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_STAGGER);
  unit->UpdateBigState(0.01f);
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_FLOAT_EQ(unit->GetPlayerYPosOffset(), 0);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"ai pause", "ai continue"}));
}

TEST_F(CSmBattleUnitTest, TheStrongestElementAttackWinsAndTiesKeepTheEarlier) {
  const struct {
    int light, dark, fire, thunder, wind, water;
    int attack;
    uint8_t type;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, CSmRoleAttackData::kNoElement},
      {0, 0, 30, 0, 0, 30, 30, CSmRoleAttackData::eFire},
      {0, 5, 0, 0, 0, 0, 5, CSmRoleAttackData::eDark},
      {9, 9, 9, 9, 9, 9, 9, CSmRoleAttackData::eLight},
      {-4, 0, 0, 0, 2, 1, 2, CSmRoleAttackData::eWind},
  };
  for (const auto& c : cases) {
    CSmRoleAttackData role;
    role.m_nElemAttack[CSmRoleAttackData::eLightSlot] = c.light;
    role.m_nElemAttack[CSmRoleAttackData::eDarkSlot] = c.dark;
    role.m_nElemAttack[CSmRoleAttackData::eFireSlot] = c.fire;
    role.m_nElemAttack[CSmRoleAttackData::eThunderSlot] = c.thunder;
    role.m_nElemAttack[CSmRoleAttackData::eWindSlot] = c.wind;
    role.m_nElemAttack[CSmRoleAttackData::eWaterSlot] = c.water;
    EXPECT_EQ(role.RefreshElementAttack(), c.attack != 0);
    EXPECT_EQ(role.GetElementAttack(), c.attack);
    EXPECT_EQ(role.GetElementAttacktype(), c.type);
    EXPECT_FALSE(role.RefreshElementAttack());  // nothing changed the second time
    EXPECT_EQ(role.GetElementAttackByIndex(c.type), c.type == CSmRoleAttackData::kNoElement ? 0 : c.attack);
  }
}

TEST_F(CSmBattleUnitTest, RevivalFillsHitPointsAndStandsUp) {
  WriteSheet("Images/god_res/new_Effect/", "glow", 0, 2);
  LoadEffects({{1, "glow.plist"}}, {{CSmBattleUnit::kReliveEffect, {Part(1, 0, 0.2f)}}});
  CTestUnit* unit = Built();
  unit->SetMaxHP(300);
  unit->SetHp(0);
  unit->SetRoleBigState(BIG_STATE_DEAD);
  unit->SetPlayerYPosOffset(40);
  unit->ReLive();
  EXPECT_EQ(unit->GetHP(), 300);
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
  EXPECT_FLOAT_EQ(unit->GetPlayerYPosOffset(), 0);
  unit->PlayReLiveEffect();
  unit->PlayEffectOnSelf(12345);  // unknown: nothing added
  ASSERT_EQ(Effects(unit).size(), 1u);
  EXPECT_EQ(Effects(unit)[0]->getZOrder(), 200);
  EXPECT_TRUE(Effects(unit)[0]->IsPlay());
}
