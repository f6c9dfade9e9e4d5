/*
 * Drives a battle unit through standing, fighting, staggering, being knocked up, dying and
 * reviving, and checks the heights, actions, effects and calls that result. A test sets a state
 * and then advances the unit with explicit time steps, mostly through UpdateBigState, so the
 * outcome depends on the steps given. Calls to the AI, the scene and the skill rules are recorded
 * as strings in the shared list m_Hooks.m_Calls; comparing the whole list checks their order and
 * that none is repeated. The list keeps growing, so a test interested in a later stage clears it
 * first.
 */
#include "game/scene/figures/CSmBattleUnit.h"

#include "game/data/SActFormulaPara.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/UnitStage.h"

#include <cmath>

namespace {

using CSmBattleUnitTest = UnitStage;


}  // namespace

TEST_F(CSmBattleUnitTest, ANewUnitStandsWithClearedAttributes) {
  CTestUnit* unit = OnStage(CTestUnit::create());
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  // UINT32_MAX means that no skill is current; UpdatePerson is expected to put the field back to
  // it once a cast has begun.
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

// The launch speed is worked out as the state is set, from the height the unit has then, so the
// height must be set first. The knock-up cases fit a line from 1000 at height 100 down to 100 at
// height 400, held at both ends: height 250 gives 1000 − 3 × 150 = 550, and 500 still gives 100. A
// death at height 250 launches at 700 instead.
TEST_F(CSmBattleUnitTest, AKnockUpStartsFromItsHeight) {
  const struct {
    uint8_t state;
    float height, launch;
  } cases[] = {{BIG_STATE_KNOCKED, 250, 550}, {BIG_STATE_KNOCKED, 50, 1000}, {BIG_STATE_KNOCKED, 400, 100},
               {BIG_STATE_KNOCKED, 500, 100}, {BIG_STATE_KNOCKED, 100, 1000}, {BIG_STATE_DEAD, 250, 700}};
  for (const auto& c : cases) {
    CTestUnit* unit = Unit();
    unit->SetPlayerYPosOffset(c.height);
    unit->SetRoleBigState(c.state);
    EXPECT_FLOAT_EQ(unit->GetLaunchSpeed(), c.launch) << c.height;
    EXPECT_FLOAT_EQ(unit->GetStartHeight(), c.height);
    EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_DOWN);
  }
}

// Sub-state 4 takes the normal attack of the unit's profession (the general
// one outside professions 1 to 5) as the current skill; sub-state 1 keeps it.
TEST_F(CSmBattleUnitTest, SkillSubStateFourTakesTheProfessionsNormalAttack) {
  // The formula parameters are global, so they are copied here and put back at the end; otherwise
  // the made-up skill ids would reach later tests. The checks in between are EXPECTs, which do not
  // leave the test early, so a failed one still gets to the restore.
  const SActFormulaPara kept = g_ActFormulaPara;
  g_ActFormulaPara.m_nDefaultAttackSkillID = 900;
  g_ActFormulaPara.m_NormalAttackSkillIDs = {901, 902, 903, 904, 905};
  const struct {
    int profession;
    uint32_t attack;
  } cases[] = {{1, 901}, {3, 903}, {5, 905}, {0, 900}, {6, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profession);
    CTestUnit* unit = Unit();
    unit->m_nProfession = c.profession;
    unit->SetCurSkill(77);
    unit->SetSkillSubState(1);
    EXPECT_EQ(unit->GetCurSkill(), 77u);
    unit->SetSkillSubState(4);
    EXPECT_EQ(unit->GetSkillSubState(), 4);
    EXPECT_EQ(unit->GetCurSkill(), c.attack);
  }
  g_ActFormulaPara = kept;
}

TEST_F(CSmBattleUnitTest, FightingKeepsASkillsActionWhileItIntonates) {
  CTestUnit* unit = Unit();
  unit->ChangeAction(OBJ_ACTION_HIT, false);
  unit->SetSkillAction(CSmBattleUnit::kPhaseIntonate, false, 0);
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_HIT);
  unit->SetSkillAction(CSmBattleUnit::kPhaseNone, false, 0);
  // The unit is already in the fight state, yet setting it again chooses the action anew: with no
  // skill phase running, the hit gives way to idle.
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
}

TEST_F(CSmBattleUnitTest, AStaggerHopsAndStandsAfterItsTime) {
  CTestUnit* unit = Unit();
  unit->SetAIControl(std::make_unique<RecordingAI>(&m_Hooks.m_Calls));
  unit->SetRoleBigState(BIG_STATE_STAGGER);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_BEHIT);
  unit->UpdateBigState(0.1f);
  // The hop is a sine of height 7 that runs through two full periods in 0.35 s. At 0.1 s the angle
  // is about 3.59 + 3.14 = 6.73, just past a full turn, so the offset is about 3.04.
  EXPECT_NEAR(unit->GetPlayerYPosOffset(), 7 * std::sin(0.1f / 0.35f * 4 * 3.1415927f + 3.1415927f), 1e-4);
  unit->UpdateBigState(0.25f);  // 0.35 s: not yet beyond
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_STAGGER);
  unit->UpdateBigState(0.01f);
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_FLOAT_EQ(unit->GetPlayerYPosOffset(), 0);
  // Entering the stagger pauses the AI once and leaving it continues it once; a pause without its
  // continue would leave the unit idle for good.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"ai pause", "ai continue"}));
}

// Candidates must be above zero, so a negative value never wins and all zeros give no element.
// Equal values go to the one earlier in the order: fire 30 beats water 30, and six nines give
// light.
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
    // A fresh record holds an element attack of 0, so the first refresh reports a change just when
    // the winner is not 0.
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
  CTestUnit* unit = Unit();
  // The maximum comes first because ReLive fills the hit points up to it: from 0 to 300 here.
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

namespace {

// A dying or knocked unit beside the map scene, its fall driven frame by frame.
class BattleUnitFallTest : public UnitStage {
 protected:
  // The base set-up must run first, since the scene and the effect files are built on the stage it
  // prepares. The death effect has to be loaded before a unit lands, or there would be none to
  // find on it.
  void SetUp() override {
    UnitStage::SetUp();
    MakeFigureScene();
    WriteSheet("Images/god_res/new_Effect/", "smoke", 0, 2);
    LoadEffects({{1, "smoke.plist"}}, {{CSmBattleUnit::kDeathEffect, {Part(1, 0, 0.2f)}}});
  }
  // Frames of 0.05 s until the falling unit lands (at most four seconds).
  static void Fall(CTestUnit* unit, uint8_t state) {
    for (int frame = 0; frame < 80 && unit->GetRoleBigState() == state && !unit->IsHitDownOnFloor(); ++frame) {
      unit->UpdateBigState(0.05f);
    }
    // After landing, a knocked unit needs further frames before it changes state, so this loop
    // goes on for up to 80 more. A unit that stays dead never leaves its state and runs through
    // all 80, another four seconds.
    for (int frame = 0; frame < 80 && unit->GetRoleBigState() == state; ++frame) unit->UpdateBigState(0.05f);
  }
};

}  // namespace

TEST_F(BattleUnitFallTest, AKnockedUnitArcsDriftsBackAndStandsAfterLanding) {
  CTestUnit* unit = Unit();  // facing right at x 2
  unit->SetAIControl(std::make_unique<RecordingAI>(&m_Hooks.m_Calls));
  unit->SetRoleBigState(BIG_STATE_KNOCKED);
  unit->UpdateBigState(0.1f);  // rising: 1000 × 0.1 − 1000 × 0.01 = 90
  EXPECT_NEAR(unit->GetPlayerYPosOffset(), 90, 1e-3);
  EXPECT_FLOAT_EQ(unit->GetAtAttackPlayer()->getRotation(), 20);
  // The drift is against the facing direction: 0.1 map units in 0.1 s, from 2 to 1.9.
  EXPECT_NEAR(unit->GetMapPos().x, 1.9f, 1e-5);
  Fall(unit, BIG_STATE_KNOCKED);
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_FLOAT_EQ(unit->GetPlayerYPosOffset(), 0);
  EXPECT_FLOAT_EQ(unit->GetAtAttackPlayer()->getRotation(), 0);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"ai pause", "ai continue"}));
}

TEST_F(BattleUnitFallTest, ADeadMonsterGivesWayToItsFollowUpOrFadesOut) {
  for (bool followUp : {true, false}) {
    m_Hooks.m_Calls.clear();
    m_Hooks.m_bFollowUp = followUp;
    CTestUnit* unit = Unit();
    // Removal from the map drops the parent's reference, which could destroy the unit while the
    // test still reads it. Both ways out of the loop body therefore need their own release.
    unit->retain();  // held past its removal from the map
    unit->SetRoleBigState(BIG_STATE_DEAD);
    Fall(unit, BIG_STATE_DEAD);
    EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_DEAD);
    EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"dead", "follow-up"}));
    if (followUp) {
      EXPECT_EQ(unit->getParent(), nullptr);  // the scene took it off the map
      unit->release();
      continue;
    }
    EXPECT_NE(unit->getParent(), nullptr);
    EXPECT_EQ(unit->GetAtAttackPlayer()->GetFade(), 2);
    ASSERT_EQ(Effects(unit).size(), 1u);
    EXPECT_EQ(Effects(unit)[0]->getZOrder(), -100);
    for (int frame = 0; frame < 40; ++frame) unit->UpdateBigState(0.05f);  // lands only once
    EXPECT_EQ(m_Hooks.m_Calls.size(), 2u);
    Frames(12, 0.1);  // the fade ends and the scene takes the figure off the map
    EXPECT_EQ(unit->getParent(), nullptr);
    unit->release();
  }
}

// A death in the field, or in a type 2 mission of battle kind 4 or 5, offers the own player a
// revival; kind 1 aborts the mission instead. Mission id 9 leads to the special offer, without
// hiding the controls. Another player's death only matters in the mission of kind 1, which it
// finishes.
TEST_F(BattleUnitFallTest, AFallenPlayerIsOfferedARevivalOrEndsTheMission) {
  const struct {
    const char* name;
    bool own;
    int missionType, battleKind, missionId;
    std::vector<std::string> calls;
  } cases[] = {
      {"own, field", true, 0, 0, 7, {"dead", "hide controls", "offer"}},
      {"own, special", true, 0, 0, 9, {"dead", "offer special"}},
      {"own, arena kind", true, 2, 4, 7, {"dead", "hide controls", "offer"}},
      {"own, story kind", true, 2, 5, 7, {"dead", "hide controls", "offer"}},
      {"other, field", false, 0, 0, 7, {"dead"}},
      {"own, mission", true, 2, 1, 7, {"dead", "abort"}},
      {"other, mission", false, 2, 1, 7, {"dead", "finish"}},
  };
  COwnRecordHooks own;
  own.m_Record.m_CharInfo.m_GlobalID = 500;
  // The hooks are a local object, so they must be unset before the test returns, or the scene
  // would keep a dangling pointer.
  SetSceneHooks(&own);
  for (const auto& c : cases) {
    m_Hooks.m_Calls.clear();
    m_Hooks.m_nMissionType = c.missionType;
    m_Hooks.m_nBattleKind = c.battleKind;
    m_Hooks.m_nMissionID = c.missionId;
    CTestUnit* unit = Unit(PERSON_TYPE_PLAYER);
    // The user data carries the player's id as a plain number, not an address. A unit counts as
    // the own player when it equals the record's id: 500 matches, 501 does not.
    unit->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(c.own ? 500 : 501)));
    unit->SetRoleBigState(BIG_STATE_DEAD);
    Fall(unit, BIG_STATE_DEAD);
    for (int frame = 0; frame < 40; ++frame) unit->UpdateBigState(0.05f);
    EXPECT_EQ(m_Hooks.m_Calls, c.calls) << c.name;
    EXPECT_EQ(unit->GetAtAttackPlayer()->GetFade(), 0) << c.name;
  }
  SetSceneHooks(nullptr);
}

TEST_F(BattleUnitFallTest, DyingStopsAutoFightAndTheMarkFollowsForTheOwnPlayer) {
  CTestUnit* unit = AsOwn(Unit(PERSON_TYPE_PLAYER));
  unit->SetAIControl(std::make_unique<RecordingAI>(&m_Hooks.m_Calls));
  unit->SetAutoFight(true);
  unit->SetRoleBigState(BIG_STATE_DEAD);
  // Switching auto fight on gives the first two calls and the death the other three. The AI is
  // attached beforehand so that its play call is recorded too.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"ai play", "mark on", "ai pause", "ai stop", "mark off"}));
}

TEST_F(BattleUnitFallTest, EachFrameRunsTheStepsInOrder) {
  CTestUnit* unit = Unit(PERSON_TYPE_PLAYER);
  unit->SetAIControl(std::make_unique<RecordingAI>(&m_Hooks.m_Calls));
  unit->SetCurSkill(88);
  // The 0.05 s left is shorter than the 0.1 s frame, so the intonation ends within this one
  // update. The skill is then begun before the AI update and moves to the cast-ready skills.
  unit->GetIntonatingSkills()[88] = 0.05f;
  m_Hooks.m_nBeginResult = 2;
  unit->UpdatePerson(0.1f);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"has skill 88", "begin 88", "ai update", "skills"}));
  EXPECT_EQ(unit->GetCurSkill(), UINT32_MAX);
  EXPECT_EQ(unit->GetCastReadySkills().count(88), 1u);
  // The own player also runs the HUD and pads, first.
  AsOwn(unit);
  m_Hooks.m_Calls.clear();
  unit->UpdatePerson(0.1f);
  // No call for skill 88 comes back, which shows that it left the intonating skills in the first
  // frame.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"controls", "ai update", "skills"}));
}

TEST_F(BattleUnitFallTest, AFinishedAttackChainsTheQueuedSkillOrStands) {
  CTestUnit* unit = Unit(PERSON_TYPE_PLAYER);
  auto ai = std::make_unique<RecordingAI>(&m_Hooks.m_Calls);
  ai->m_bPlay = true;
  unit->SetAIControl(std::move(ai));
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  // The hit must follow the fight state, because setting that state without a running skill phase
  // would put the unit back to idle.
  unit->ChangeAction(OBJ_ACTION_HIT, false);
  unit->GetCastReadySkills()[9071] = 0;
  unit->GetQueuedSkills()[9072] = 0;
  Frames(8, 0.1);  // the hit plays through once
  ASSERT_TRUE(unit->GetAtAttackPlayer()->IsActionDoneOnce());
  m_Hooks.m_Calls.clear();
  unit->UpdateBigState(0.01f);
  // In the same frame the cast-ready skill is chained as a combo first and the queued one is
  // requested after it. Both maps are emptied, so neither skill is sent again in the next frame.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"combo 9071", "request 9072"}));
  EXPECT_TRUE(unit->GetCastReadySkills().empty());
  EXPECT_TRUE(unit->GetQueuedSkills().empty());
  unit->UpdateBigState(0.01f);  // nothing queued now: it stands
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
}
