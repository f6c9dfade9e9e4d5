#include "game/combat/skill/UnitSkillUse.h"
#include "game/combat/tests/SkillEngineStage.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "gx/platform/GxTime.h"

#include <gtest/gtest.h>

#include <memory>

class UnitSkillUseTest : public SkillEngineStage {};

TEST_F(UnitSkillUseTest, ARequestQueuesBehindASkillInProgressOnce) {
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea, skilltest::kWind});
  ASSERT_TRUE(RequestUseSkill(*unit, skilltest::kWind));
  EXPECT_EQ(unit->GetIntonatingSkills().count(skilltest::kWind), 1u);
  EXPECT_EQ(unit->GetAttackData().m_SkillID, skilltest::kWind);
  EXPECT_TRUE(RequestUseSkill(*unit, skilltest::kArea));
  EXPECT_EQ(unit->GetQueuedSkills().count(skilltest::kArea), 1u);
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kArea));
}

// A held unit's request is refused (false); a skill the unit lacks or the
// engine refuses starts nothing but answers true, the refusal told to the
// unit. None leaves a current skill; each but the silenced unit's (refused
// first of all) leaves the victory pose.
TEST_F(UnitSkillUseTest, RequestsThatStartNothingAnswerByWhyNot) {
  struct Case {
    const char* name;
    int flag;  // an attach-state flag the unit carries, or -1
    uint32_t skill;
    bool answer;
    std::vector<int> refusals;
    uint8_t bigState;
  };
  const Case cases[] = {
      {"silenced", 20, skilltest::kArea, false, {}, BIG_STATE_WIN},
      {"held", 48, skilltest::kArea, false, {}, BIG_STATE_NORMAL},
      {"frozen", 52, skilltest::kArea, false, {}, BIG_STATE_NORMAL},
      {"lacking the skill", -1, skilltest::kUnknown, true, {}, BIG_STATE_NORMAL},
      {"refused by the engine: passive", -1, skilltest::kQuick, true, {-994}, BIG_STATE_NORMAL},
  };
  int tag = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enginetest::CUnit* unit = Unit(tag++, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea, skilltest::kQuick});
    unit->SetRoleBigState(BIG_STATE_WIN);
    if (c.flag >= 0) unit->SetAttachStateFlag(c.flag);
    EXPECT_EQ(RequestUseSkill(*unit, c.skill), c.answer);
    EXPECT_EQ(unit->GetRoleBigState(), c.bigState);
    EXPECT_EQ(unit->m_Refusals, c.refusals);
    EXPECT_EQ(unit->GetCurSkill(), UINT32_MAX);
    EXPECT_TRUE(unit->GetIntonatingSkills().empty());
    EXPECT_TRUE(unit->GetQueuedSkills().empty());
  }
}

TEST_F(UnitSkillUseTest, EnemiesGoByPersonTypeAndBetweenPlayersByCamp) {
  struct Case {
    enum_person_type own;
    enum_person_type other;
    int otherCamp;
    bool enemy;
  };
  const Case cases[] = {
      {PERSON_TYPE_MONSTER, PERSON_TYPE_PLAYER, 0, true},      {PERSON_TYPE_MONSTER, PERSON_TYPE_NONE, 0, true},
      {PERSON_TYPE_MONSTER, PERSON_TYPE_NPC_SUMMON, 0, false}, {PERSON_TYPE_PLAYER, PERSON_TYPE_MONSTER, 0, true},
      {PERSON_TYPE_PLAYER, PERSON_TYPE_PLAYER, 0, false},      {PERSON_TYPE_PLAYER, PERSON_TYPE_PLAYER, 1, true},
      {PERSON_TYPE_NPC_SUMMON, PERSON_TYPE_PLAYER, 1, true},   {PERSON_TYPE_GOOD_NPC, PERSON_TYPE_MONSTER, 0, false},
  };
  int tag = 1;
  for (const Case& c : cases) {
    enginetest::CUnit* own = Unit(tag++, c.own, 2, 2);
    enginetest::CUnit* other = Unit(tag++, c.other, 3, 2);
    other->SetGodCamp(static_cast<uint8_t>(c.otherCamp));
    EXPECT_EQ(own->IsEnemy(other), c.enemy) << c.own << " " << c.other << " " << c.otherCamp;
  }
}

TEST_F(UnitSkillUseTest, CombosRunInOrderWrapAndRestartAfterASecondIdle) {
  gx::GxManualClock clock;
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  const std::vector<uint32_t> second = {9075, 9076, 9077, 9078, 9087, 9075};
  for (uint32_t skill : second) {
    EXPECT_EQ(unit->GetComboSkill(2), skill);
    unit->AdvanceCombo();
  }
  EXPECT_EQ(unit->GetComboSkill(1), 9072);  // index 1 in profession 1's combo
  clock.advance(2);  // two whole seconds idle
  EXPECT_EQ(unit->GetComboSkill(1), 9071);
  EXPECT_EQ(unit->GetComboSkill(4), 0u);
}

// The idle time is counted in whole seconds: from 10.0 s to 11.9 s is one
// second and keeps the combo, from 10.9 s to 12.0 s two and restarts it.
TEST_F(UnitSkillUseTest, TheComboIdleIsCountedInWholeSeconds) {
  const struct {
    int64_t last;  // microseconds past the clock's start
    int64_t now;
    uint32_t skill;
  } cases[] = {
      {10'000'000, 11'900'000, 9072},
      {10'900'000, 12'000'000, 9071},
      {10'000'000, 10'999'999, 9072},
      {10'999'999, 12'000'000, 9071},
  };
  int tag = 1;
  for (const auto& c : cases) {
    gx::GxManualClock clock;
    clock.advanceMicroseconds(c.last);
    enginetest::CUnit* unit = Unit(tag++, PERSON_TYPE_PLAYER, 2, 2);
    EXPECT_EQ(unit->GetComboSkill(1), 9071u);
    unit->AdvanceCombo();
    clock.advanceMicroseconds(c.now - c.last);
    EXPECT_EQ(unit->GetComboSkill(1), c.skill) << c.last << " " << c.now;
  }
}

// Each profession strikes its own list in order and starts it again after
// the last; profession 3's combo ends at 9081, short of skill 50, which only
// the skill system counts with it (ClientSkillSystemTest).
TEST_F(UnitSkillUseTest, EachProfessionsComboStrikesItsListAndStartsAgain) {
  gx::GxManualClock clock;
  const struct {
    int profession;
    std::vector<uint32_t> order;
  } cases[] = {
      {1, {9071, 9072, 9073, 9071}},
      {3, {9079, 9080, 9081, 9079}},
  };
  int tag = 1;
  for (const auto& c : cases) {
    enginetest::CUnit* unit = Unit(tag++, PERSON_TYPE_PLAYER, 2, 2);
    for (uint32_t skill : c.order) {
      EXPECT_EQ(unit->GetComboSkill(c.profession), skill) << c.profession;
      unit->AdvanceCombo();
    }
  }
}

// The own player's skill start goes to the game server in field combat only;
// other figures' starts never do.
TEST_F(UnitSkillUseTest, OnlyTheOwnPlayersStartInFieldCombatIsSent) {
  nettest::CLoopbackServer server;
  CGameConnection connection;
  ASSERT_TRUE(connection.GetNet().Connect("127.0.0.1", server.GamePort()));
  const std::unique_ptr<nettest::CServerConn> peer = server.AcceptGame();
  ASSERT_NE(peer, nullptr);
  enginetest::CUnit* self = Unit(21, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea});
  m_pMapScene->AttachSelfPlayer(self, 0);
  self->SetPersonDir(0);
  enginetest::CUnit* other = Unit(22, PERSON_TYPE_PLAYER, 3, 2, {skilltest::kArea});

  EXPECT_TRUE(RequestUseSkill(*self, skilltest::kArea));  // not yet in field combat
  self->ClearSkillQueues();
  m_pMapScene->EnterSyncBattleMode();
  EXPECT_TRUE(RequestUseSkill(*other, skilltest::kArea));
  EXPECT_TRUE(RequestUseSkill(*self, skilltest::kArea));

  ASSERT_TRUE(peer->WaitMessages(1));
  EXPECT_FALSE(peer->WaitMessages(2, 300));  // nothing follows
  const auto& sent = peer->Messages();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, NMSG_C_GS_SYNC_UseSkill);
  EXPECT_EQ(sent[0].payload, nettest::CTagged().ULong(21).ULong(skilltest::kArea).UChar(0).Get());
}

// A start the server reports for another figure turns it to the record's
// direction; it shows only for a skill the figure holds.
TEST_F(UnitSkillUseTest, ASyncedStartTurnsTheFigureAndShowsOnlyASkillItHolds) {
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_MONSTER, 2, 2, {skilltest::kSwing});
  ASSERT_EQ(unit->GetPersonDir(), 1);
  SNewSync_UseSkill use;
  use.m_ObjID = 1;
  use.m_SkillID = skilltest::kArea;  // not held
  use.m_Dir = 0;
  StartSyncedSkill(*unit, use);
  EXPECT_EQ(unit->GetPersonDir(), 0);
  EXPECT_EQ(unit->GetCurSkill(), UINT32_MAX);
  EXPECT_TRUE(unit->GetIntonatingSkills().empty());
  unit->SetPersonDir(1);
  use.m_SkillID = skilltest::kSwing;
  StartSyncedSkill(*unit, use);
  EXPECT_EQ(unit->GetPersonDir(), 0);
  EXPECT_EQ(unit->GetCurSkill(), skilltest::kSwing);
  EXPECT_EQ(unit->GetAttackData().m_SkillID, skilltest::kSwing);
  EXPECT_FLOAT_EQ(unit->GetIntonatingSkills().at(skilltest::kSwing), 0.25f);
}

namespace {

// An automatic fighter that is always playing.
class CPlayingAI : public CBattleUnitAI {
 public:
  void Reset() override {}
  void SetAIRateCfg(float) override {}
  void Play() override {}
  void Stop() override {}
  void Pause() override {}
  void Continue() override {}
  bool IsPlay() const override { return true; }
  void Update(float) override {}
  void SetCurStateByID(int) override {}
  bool IsWaitDie() const override { return false; }
};

}  // namespace

// An auto-fighting player whose strike ends with a combo skill ready chains
// the next combo skill at a target in the skill's reach (a skill of no range
// here: the player's own spot), turning to it; at a dead target, or at one
// out of reach, the chain stops and the player stands.
TEST_F(UnitSkillUseTest, AStrikeThatEndsChainsTheNextComboAttackAtALivingTargetInReach) {
  const struct {
    const char* name;
    bool dead;
    float targetX;
    bool chains;
  } cases[] = {{"in reach", false, 4, true}, {"dead", true, 4, false}, {"out of reach", false, 30, false}};
  int tag = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    enginetest::CUnit* player = Unit(tag++, PERSON_TYPE_PLAYER, 4, 2, {9071, 9072, 9073});
    ASSERT_TRUE(player->BuildPerson());
    player->SetAIControl(std::make_unique<CPlayingAI>());
    enginetest::CUnit* target = Unit(tag++, PERSON_TYPE_MONSTER, c.targetX, 2);
    if (c.dead) target->SetRoleBigState(BIG_STATE_DEAD);
    player->SetTargetTag(target->getTag());
    // The first combo attack, as the battle controls start it.
    ASSERT_TRUE(RequestUseSkill(*player, player->GetComboSkill(1)));
    player->AdvanceCombo();
    player->GetIntonatingSkills().clear();
    player->GetCastReadySkills()[9071] = 0;
    player->ChangeAction(OBJ_ACTION_HIT, false);
    player->SetPersonDir(0);
    for (int frame = 0; frame < 10 && !player->GetCastReadySkills().empty(); ++frame) Frames(1, 0.05);
    EXPECT_TRUE(player->GetCastReadySkills().empty());
    EXPECT_EQ(player->GetAttackData().m_SkillID, c.chains ? 9072u : 9071u);
    EXPECT_EQ(player->GetIntonatingSkills().count(9072), c.chains ? 1u : 0u);
    EXPECT_EQ(player->GetPersonDir(), c.chains ? 1 : 0);
    EXPECT_EQ(player->GetComboSkill(1), c.chains ? 9073u : 9072u);
    EXPECT_EQ(player->GetRoleBigState(), BIG_STATE_NORMAL);
  }
}
