/*
 * Checks how a battle unit walks: which targets it takes, when it turns and starts the run action,
 * how time carries it forward and what ends the walk. A test gets a unit from Walker, gives it a
 * target, a path or a pad angle, then advances time by hand with UpdatePathMove and reads
 * position, action and big state. Nothing moves between those calls, so the distances can be
 * worked out exactly. Hook calls are compared as complete lists, so an extra or reordered
 * notification fails a test as well.
 */
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/UnitStage.h"

#include <cmath>

namespace {

// Units walk on the map scene, whose move rectangle spans map x 1 to 9 and
// y 0.5 to 3; speed 2 map units a second. The scene hears the stops of the
// own figure: they end its walk.
class BattleUnitMoveTest : public UnitStage {
 protected:
  void SetUp() override {
    UnitStage::SetUp();
    MakeFigureScene();
  }
  // At speed 2 one map unit takes 0.5 s, which the update times in the tests rely on.
  CTestUnit* Walker(enum_person_type type = PERSON_TYPE_MONSTER) {
    CTestUnit* unit = Unit(type);
    unit->SetSpeed(2);
    return unit;
  }
};

}  // namespace

// The unit stands at (2, 1), so the target is 0.04 off on each axis but about 0.057 away in a
// straight line. It still counts as reached, so the tolerance applies per axis.
TEST_F(BattleUnitMoveTest, AMoveToTheStandingPlaceEndsAtOnce) {
  CTestUnit* unit = AsOwn(Walker());
  // Set to fighting first, so that the normal state read below can only come from the ended move.
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  unit->MoveToPos(gx::GxPoint(2.04f, 0.96f));  // within 0.05: reached
  EXPECT_FALSE(unit->IsMoving());
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
  EXPECT_EQ(m_FigureHooks.m_Calls, std::vector<std::string>{"walk ended"});
}

TEST_F(BattleUnitMoveTest, AWalkRunsToItsTargetAndEndsExactlyThere) {
  CTestUnit* unit = AsOwn(Walker());
  unit->MoveToPos(gx::GxPoint(1.0f, 1.0f));
  EXPECT_TRUE(unit->IsMoving());
  EXPECT_EQ(unit->GetPersonDir(), 0);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_RUN);
  EXPECT_FLOAT_EQ(unit->GetMoveDistance(), 1.0f);
  // 0.25 s at speed 2 covers 0.5 of the distance of 1, from x 2 to 1.5. The next 0.245 s covers
  // 0.49, and the rest of 0.01 is closed by placing the unit on the target.
  unit->UpdatePathMove(0.25f);
  EXPECT_NEAR(unit->GetMapPos().x, 1.5f, 1e-5);
  unit->UpdatePathMove(0.245f);  // 0.01 left: ends on the target
  EXPECT_FLOAT_EQ(unit->GetMapPos().x, 1.0f);
  EXPECT_FALSE(unit->IsMoving());
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
  EXPECT_EQ(m_FigureHooks.m_Calls, std::vector<std::string>{"walk ended"});
  // A new target while still flagged as moving on it: the countdown ends it.
  unit->MoveToPos(gx::GxPoint(3, 1));
  // No update ran since the first target, so the unit is still at x 1. The new target replaces the
  // old one and is 1 away, which 0.5 s covers exactly.
  unit->MoveToPos(gx::GxPoint(2.0f, 1.0f));
  unit->UpdatePathMove(0.5f);
  EXPECT_FLOAT_EQ(unit->GetMapPos().x, 2.0f);
}

// A flag of -1 in the table means that no attach state is set. Flags 3 and 16 each root a unit
// that could otherwise walk.
TEST_F(BattleUnitMoveTest, WhoMayWalk) {
  const struct {
    const char* name;
    uint8_t state;
    int flag;
    bool enabled;
    bool moves;
  } cases[] = {{"standing", BIG_STATE_NORMAL, -1, true, true},  {"fighting", BIG_STATE_FIGHT, -1, true, true},
               {"dead", BIG_STATE_DEAD, -1, true, false},       {"knocked", BIG_STATE_KNOCKED, -1, true, false},
               {"staggered", BIG_STATE_STAGGER, -1, true, false}, {"rooted", BIG_STATE_NORMAL, 3, true, false},
               {"rooted 16", BIG_STATE_NORMAL, 16, true, false},  {"disabled", BIG_STATE_NORMAL, -1, false, false}};
  for (const auto& c : cases) {
    CTestUnit* unit = Walker();
    unit->SetRoleBigState(c.state);
    if (c.flag >= 0) unit->SetAttachStateFlag(c.flag);
    unit->SetEnableMove(c.enabled);
    // The target is 3 units away, so a unit that stays put was refused and had not simply arrived.
    unit->MoveToPos(gx::GxPoint(5, 1));
    EXPECT_EQ(unit->IsMoving(), c.moves) << c.name;
  }
}

// The target lies to the left, so direction 0 shows a turn and 1 the untouched facing. Another
// skill being intonated blocks both walk and turn; one that is ready blocks the walk but still
// lets the unit turn. The walking skill blocks neither.
TEST_F(BattleUnitMoveTest, ASkillInProgressHoldsTheUnit) {
  const struct {
    const char* name;
    bool intonating;
    uint32_t skill;
    bool moves;
    int direction;
  } cases[] = {{"walking skill intonates", true, CSmBattleUnit::kWalkingSkill, true, 0},
               {"other skill intonates", true, 9071, false, 1},
               {"other skill ready", false, 9071, false, 0},
               {"walking skill ready", false, CSmBattleUnit::kWalkingSkill, true, 0}};
  for (const auto& c : cases) {
    CTestUnit* unit = Walker();
    (c.intonating ? unit->GetIntonatingSkills() : unit->GetCastReadySkills())[c.skill] = 0.5f;
    unit->MoveToPos(gx::GxPoint(1.5f, 1));
    EXPECT_EQ(unit->IsMoving(), c.moves) << c.name;
    EXPECT_EQ(unit->GetPersonDir(), c.direction) << c.name;
  }
}

// The walk starts in every row; only the displayed action differs. Skills 2 and 4 go on playing
// while skill 5 gives way to the run, and flags 48 and 52 keep the idle action.
TEST_F(BattleUnitMoveTest, AStartedSkillActionOrAHeldFigureKeepsItsAction) {
  const struct {
    int action;
    int flag;
    int expected;
  } cases[] = {{OBJ_ACTION_SKILL2, -1, OBJ_ACTION_SKILL2}, {OBJ_ACTION_SKILL4, -1, OBJ_ACTION_SKILL4},
               {OBJ_ACTION_SKILL5, -1, OBJ_ACTION_RUN},     {OBJ_ACTION_IDLE, -1, OBJ_ACTION_RUN},
               {OBJ_ACTION_IDLE, 48, OBJ_ACTION_IDLE},      {OBJ_ACTION_IDLE, 52, OBJ_ACTION_IDLE}};
  for (const auto& c : cases) {
    CTestUnit* unit = Walker();
    unit->ChangeAction(c.action, true);
    if (c.flag >= 0) unit->SetAttachStateFlag(c.flag);
    unit->MoveToPos(gx::GxPoint(4, 1));
    EXPECT_TRUE(unit->IsMoving());
    EXPECT_EQ(unit->GetCurActType(), c.expected) << c.action << " " << c.flag;
  }
}

TEST_F(BattleUnitMoveTest, TargetsAndPadStepsStayInTheMoveRectangle) {
  CTestUnit* unit = Walker();
  unit->MoveToPos(gx::GxPoint(20, 5));
  // 10 s at speed 2 covers 20 units, enough even for the raw target about 18.4 away, so only the
  // clamp can leave the unit at (9, 3).
  unit->UpdatePathMove(10);
  EXPECT_FLOAT_EQ(unit->GetMapPos().x, 9);
  EXPECT_FLOAT_EQ(unit->GetMapPos().y, 3);
  CTestUnit* own = Walker(PERSON_TYPE_PLAYER);
  own->SetMapPos(gx::GxPoint(8.9f, 1), false);
  AsOwn(own);
  own->MoveByAngle(0);  // 0.8 to the right would leave the rectangle
  EXPECT_TRUE(own->IsMoving());
  own->UpdatePathMove(1);
  EXPECT_FLOAT_EQ(own->GetMapPos().x, 9);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"send move", "occupy " + std::to_string(own->GetCRID())}));
  // In a mission the pad sends nothing; while the tutorial cuts, only its
  // move operator lets the pad walk.
  m_pFigureScene->m_bBattleMission = true;
  // Drops the calls of the first pad step, so the final check for an empty list covers the mission
  // steps alone.
  m_Hooks.m_Calls.clear();
  m_Hooks.m_bTutorialCut = true;
  // This angle points left, away from the edge at x 9, so the refusal comes from the tutorial cut
  // and not from the rectangle.
  own->MoveByAngle(3.1415927f);
  EXPECT_FALSE(own->IsMoving());
  m_Hooks.m_nTutorialOperator = 2;
  own->MoveByAngle(3.1415927f);
  EXPECT_TRUE(own->IsMoving());
  EXPECT_TRUE(m_Hooks.m_Calls.empty());
}

// Both legs are 1 unit long and take 0.5 s each. Reaching the first point must not clear the
// moving flag, since the second leg starts in the same update.
TEST_F(BattleUnitMoveTest, APathIsWalkedPointByPoint) {
  CTestUnit* unit = Walker();
  unit->MoveToNextPathPoint({gx::GxPoint(3, 1), gx::GxPoint(3, 2)});
  unit->UpdatePathMove(0.5f);  // reaches (3, 1), heads on
  EXPECT_TRUE(unit->IsMoving());
  unit->UpdatePathMove(0.5f);
  EXPECT_FLOAT_EQ(unit->GetMapPos().y, 2);
  EXPECT_FALSE(unit->IsMoving());
  unit->SetRoleBigState(BIG_STATE_FIGHT);
  unit->MoveToNextPathPoint({});  // nothing to walk: back to standing
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);
}
