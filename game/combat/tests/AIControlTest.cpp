#include "game/combat/tests/AIStage.h"

#include <gtest/gtest.h>

#include <array>

using aitest::Draw;

namespace {

class AIControlTest : public AIStage {};

}  // namespace

// A control that was only built waits (radius 0, play off, search every
// 0.1 s); a reset one searches 12 map units every 0.01 s and plays; a stopped
// one goes back to idle and stops playing.
TEST_F(AIControlTest, BuiltControlWaitsUntilResetAndStopGoesBackToIdle) {
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_MONSTER, 2, 1);
  CAIControl control(unit);
  EXPECT_EQ(control.GetSearchRadius(), 0.0f);
  EXPECT_FALSE(control.IsPlay());
  EXPECT_FLOAT_EQ(control.GetSearchInterval(), 0.1f);
  EXPECT_EQ(control.GetAIMachine()->GetCurStateID(), CAIControl::kIdleState);

  SetOccupiedPoint(9, gx::GxPoint(1, 1));
  control.Reset();
  EXPECT_EQ(control.GetSearchRadius(), 12.0f);
  EXPECT_TRUE(control.IsPlay());
  EXPECT_FLOAT_EQ(control.GetSearchInterval(), 0.01f);
  EXPECT_FLOAT_EQ(control.GetStepInterval(), 0.01f);
  EXPECT_EQ(CountOccupiedPoints(), 0u);

  control.SetCurStateByID(CAIControl::kApproachState);
  control.Stop();
  EXPECT_FALSE(control.IsPlay());
  EXPECT_EQ(control.GetAIMachine()->GetCurStateID(), CAIControl::kApproachState);  // the default it was given
  control.SetCurStateByID(CAIControl::kIdleState);
  control.Stop();
  EXPECT_EQ(control.GetAIMachine()->GetCurStateID(), CAIControl::kIdleState);
}

// The range test: a range of -1 reaches 2 map units, for a player or a
// summon plus the target's half width; the height band counts whole map
// units; diff is the whole units by which the distance misses the range.
TEST_F(AIControlTest, RangeTestCountsMinusOneAsTwoAndTheBandInWholeUnits) {
  enginetest::CUnit* monster = Fighter(1, PERSON_TYPE_MONSTER, 2, 1, {skilltest::kArea, skilltest::kFly});
  enginetest::CUnit* player = Fighter(3, PERSON_TYPE_PLAYER, 2, 1, {skilltest::kArea});
  enginetest::CUnit* summon = Fighter(4, PERSON_TYPE_NPC_SUMMON, 2, 1, {skilltest::kArea});
  enginetest::CUnit* target = Fighter(2, PERSON_TYPE_PLAYER, 3, 1);
  const float half = target->GetHalfBoundWidth();
  ASSERT_GT(half, 0.1f);
  const struct {
    enginetest::CUnit* self;
    uint32_t skill;
    float dx, dy;
    bool reaches;
    int diff;
  } cases[] = {
      {monster, skilltest::kArea, 2.0f, 0, true, 0},
      {monster, skilltest::kArea, 2.01f, 0, false, 0},
      {monster, skilltest::kArea, 2.0f + half - 0.01f, 0, false, static_cast<int>(half - 0.01f)},
      {player, skilltest::kArea, 2.0f + half - 0.01f, 0, true, static_cast<int>(half - 0.01f)},
      {summon, skilltest::kArea, 2.0f + half - 0.01f, 0, true, static_cast<int>(half - 0.01f)},
      {player, skilltest::kArea, 2.0f + half + 0.05f, 0, false, static_cast<int>(half + 0.05f)},
      {monster, skilltest::kArea, 0, 1.5f, true, 0},   // |(int)1.5| is within the band of 1
      {monster, skilltest::kArea, 0, 2.0f, false, 0},  // near enough, off the band
      {monster, skilltest::kArea, 5.0f, 0, false, 3},
      {monster, skilltest::kFly, 3.0f, 0.9f, true, 0},  // a flying skill's band of 0
      {monster, skilltest::kFly, 3.0f, 1.0f, false, 0},
      {monster, skilltest::kNoLogic, 0.5f, 0, false, -1},  // no logic row
  };
  for (const auto& c : cases) {
    target->SetMapPos(gx::GxPoint(2 + c.dx, 1 + c.dy), false);
    int diff = -1;
    EXPECT_EQ(Control(c.self)->IsSkillInRange(c.skill, target, diff), c.reaches)
        << c.self->GetCRID() << " " << c.skill << " " << c.dx << "," << c.dy;
    if (c.diff >= 0) {
      EXPECT_EQ(diff, c.diff) << c.skill << " " << c.dx;
    }
  }
  int diff = 0;
  EXPECT_FALSE(Control(monster)->IsSkillInRange(skilltest::kArea, nullptr, diff));
}

// A monster's range test reaches as far as its cast: to the target's
// position, however wide the target is. Farther a monster at an AI rate of 1
// would stand in its attack state before a target it finds in reach, every
// cast refused.
TEST_F(AIControlTest, AMonstersRangeTestReachesAsFarAsItsCast) {
  enginetest::CUnit* self = Fighter(1, PERSON_TYPE_MONSTER, 2, 1, {skilltest::kArea});
  enginetest::CUnit* target = Fighter(2, PERSON_TYPE_PLAYER, 3, 1);
  self->SetTargetTag(2);
  const float half = target->GetHalfBoundWidth();
  ASSERT_GT(half, 0.1f);
  for (const float dx : {2.0f, 2.01f, 2.0f + half - 0.01f}) {
    target->SetMapPos(gx::GxPoint(2 + dx, 1), false);
    int diff = 0;
    const bool reaches = Control(self)->IsSkillInRange(skilltest::kArea, target, diff);
    EXPECT_EQ(reaches, dx <= 2.0f) << dx;
    EXPECT_EQ(Engine().CanUseSkill(self, skilltest::kArea, nullptr, false, false), reaches ? 1 : -800) << dx;
  }
}

// Free points are drawn on the side of the rectangle that faces the unit:
// the first draw gives the low end of the x range, the top draw its high end.
TEST_F(AIControlTest, FreePointXRangeFollowsWhereTheUnitStands) {
  const gx::GxRect rect(4, 0, 8, 4);  // x 4 to 12, middle 8
  const struct {
    float qx, low, high;
  } cases[] = {{2, 4, 6}, {4, 4, 6}, {13, 10, 12}, {12, 10, 12}, {10, 6, 12}, {7, 5, 11}, {8, 6, 12}};
  for (const auto& c : cases) {
    CScriptedRandom draws({0, 0, 2147483647, 2147483647});
    gx::GxPoint low, high;
    ASSERT_TRUE(PickFreePointInRect(rect, gx::GxPoint(c.qx, 1), low));
    ASSERT_TRUE(PickFreePointInRect(rect, gx::GxPoint(c.qx, 1), high));
    EXPECT_FLOAT_EQ(low.x, c.low) << c.qx;
    EXPECT_NEAR(high.x, c.high, 1e-4) << c.qx;
    EXPECT_FLOAT_EQ(low.y, 0);
    EXPECT_NEAR(high.y, 4, 1e-4);
  }
}

// A point closer than 0.25 to an occupied one is taken; both pickers give
// up after five taken draws.
TEST_F(AIControlTest, EachObjectHoldsOnePointThatMovesWithItAndGoesAlone) {
  SetOccupiedPoint(1, gx::GxPoint(1, 1));
  SetOccupiedPoint(2, gx::GxPoint(5, 5));
  SetOccupiedPoint(3, gx::GxPoint(9, 9));
  SetOccupiedPoint(1, gx::GxPoint(2, 2));  // the first moves: its old point is free
  EXPECT_EQ(CountOccupiedPoints(), 3u);
  EXPECT_FALSE(IsPointOccupied(gx::GxPoint(1, 1)));
  EXPECT_TRUE(IsPointOccupied(gx::GxPoint(2, 2)));
  RemoveOccupiedPoint(1);
  RemoveOccupiedPoint(4);  // never set: nothing changes
  EXPECT_EQ(CountOccupiedPoints(), 2u);
  EXPECT_FALSE(IsPointOccupied(gx::GxPoint(2, 2)));
  EXPECT_TRUE(IsPointOccupied(gx::GxPoint(5, 5)));
  EXPECT_TRUE(IsPointOccupied(gx::GxPoint(9, 9)));
  ClearOccupiedPoints();
  EXPECT_EQ(CountOccupiedPoints(), 0u);
}

TEST_F(AIControlTest, OccupiedPointsBlockWithinAQuarterAndPickersTryFiveTimes) {
  SetOccupiedPoint(7, gx::GxPoint(3, 3));
  EXPECT_TRUE(IsPointOccupied(gx::GxPoint(3.2f, 3)));
  EXPECT_TRUE(IsPointOccupied(gx::GxPoint(3.1f, 3.1f)));
  EXPECT_FALSE(IsPointOccupied(gx::GxPoint(3.3f, 3)));
  RemoveOccupiedPoint(7);
  EXPECT_FALSE(IsPointOccupied(gx::GxPoint(3.2f, 3)));

  SetOccupiedPoint(7, gx::GxPoint(3, 3));
  const gx::GxRect spot(3, 3, 0, 0);
  gx::GxPoint out(-1, -1);
  {
    CScriptedRandom draws({Draw(0.5)});
    EXPECT_FALSE(PickFreePointInRect(spot, gx::GxPoint(0, 0), out));
    EXPECT_EQ(draws.Taken(), 10u);  // x and y, five times
  }
  {
    CScriptedRandom draws({Draw(0.5)});
    EXPECT_FALSE(PickStepPoint(spot, gx::GxPoint(0, 0), gx::GxPoint(5, 5), 0, out));
    EXPECT_EQ(draws.Taken(), 20u);  // two offsets and two signs, five times
  }
  EXPECT_EQ(out.x, -1);
}

// Steps go 1.2 to 1.6 in x and 0.2 to 1.2 in y; with rate 0 a sign draw
// below 0.2 turns the step away from the goal, with rate 1 never.
TEST_F(AIControlTest, StepPointGoesTowardsTheGoalByTheRate) {
  const gx::GxRect move(0, 0, 16, 5);
  const struct {
    float rate;
    double dx, dy, ux, uy;
    float x, y;
  } cases[] = {
      {0, 0, 0, 0.5, 0.5, 3.2f, 1.2f},     // towards, shortest
      {0, 0.999999, 0.999999, 0.5, 0.5, 3.6f, 2.2f},  // towards, longest
      {0, 0, 0, 0.1, 0.1, 0.8f, 0.8f},     // away on both axes
      {1, 0, 0, 0, 0, 3.2f, 1.2f},         // rate 1 always towards
  };
  for (const auto& c : cases) {
    CScriptedRandom draws({Draw(c.dx), Draw(c.dy), Draw(c.ux), Draw(c.uy)});
    gx::GxPoint out;
    ASSERT_TRUE(PickStepPoint(move, gx::GxPoint(2, 1), gx::GxPoint(5, 3), c.rate, out));
    EXPECT_NEAR(out.x, c.x, 1e-4) << c.dx << " " << c.ux;
    EXPECT_NEAR(out.y, c.y, 1e-4) << c.dy << " " << c.uy;
  }
}

// The own player goes to state 5 in a cleared stage whatever its state
// asks, to 11 with a drop pack in reach, else where its state leads; a
// monster is never overridden.
TEST_F(AIControlTest, OwnPlayerIsSentToTheExitOrToLootByTheStage) {
  enginetest::CUnit* self = OwnPlayer(1, 2, 1);
  enginetest::CUnit* monster = Fighter(2, PERSON_TYPE_MONSTER, 8, 1);
  Control(monster)->SetAIRateCfg(1);
  const struct {
    int sceneState;
    bool pack;
    int state;
  } cases[] = {{2, false, 5}, {4, false, 5}, {6, false, 5}, {7, true, 5}, {0, false, 2}, {1, false, 2},
               {3, false, 2}, {5, false, 2}, {1, true, 11}};
  for (const auto& c : cases) {
    Machine(self)->SetCurStateByID(CAIControl::kIdleState);
    if (c.pack) DropPack(50, 3, 1);
    m_pMapScene->SetSceneState(c.sceneState);
    Machine(self)->Update(1.0f / 60);
    EXPECT_EQ(Machine(self)->GetCurStateID(), c.state) << c.sceneState << " " << c.pack;
    if (c.pack) TakePack(50);
  }
  m_pMapScene->SetSceneState(2);
  Machine(monster)->SetCurStateByID(10);
  Machine(monster)->Update(1.0f / 60);
  EXPECT_EQ(Machine(monster)->GetCurStateID(), 10);
}

// There is no state 6: the machine refuses it as a goal and keeps its state.
TEST_F(AIControlTest, GoalSixIsRefusedAndTheStateStays) {
  enginetest::CUnit* unit = Fighter(1, PERSON_TYPE_MONSTER, 2, 1);
  Machine(unit)->SetCurStateByID(CAIControl::kApproachState);
  EXPECT_FALSE(Machine(unit)->SetGoalByID(6));
  EXPECT_EQ(Machine(unit)->GetCurStateID(), CAIControl::kApproachState);
  EXPECT_TRUE(Machine(unit)->SetGoalByID(11));
  EXPECT_EQ(Machine(unit)->GetCurStateID(), CAIControl::kApproachState);
}

// A monster's skills: alone the first stays chosen without a draw; with the
// god table's rates of 500 each the first holds 9000 of 10000 draws; rates
// beyond 10000 count as they stand (20000 and 500 leave the first 10000 -
// 20500, no chance), negative ones never pick; a skill out of reach is no
// candidate when reach is needed. Rates whose sum passes the int range fail
// the choice without a draw.
TEST_F(AIControlTest, MonsterSkillChoiceWeighsTheUseRates) {
  enginetest::CUnit* self = Fighter(1, PERSON_TYPE_MONSTER, 2, 1,
                                    {skilltest::kArea, aitest::kRated, aitest::kRated2, aitest::kNegative,
                                     aitest::kHuge, aitest::kBig});
  enginetest::CUnit* target = Fighter(2, PERSON_TYPE_PLAYER, 7, 1);
  CAIControl* control = Control(self);
  {
    CScriptedRandom draws({Draw(0.99)});
    EXPECT_TRUE(control->ChooseMonsterSkill(skilltest::kArea, UINT32_MAX, UINT32_MAX, target, false));
    EXPECT_EQ(control->GetChosenSkill(), skilltest::kArea);
    EXPECT_EQ(draws.Taken(), 0u);
  }
  const struct {
    uint32_t second, third;
    bool needRange;
    double draw;
    uint32_t chosen;
  } cases[] = {
      {aitest::kRated, aitest::kRated2, false, 0, skilltest::kArea},     // 1 of 10000
      {aitest::kRated, aitest::kRated2, false, 0.8999, skilltest::kArea},  // 9000
      {aitest::kRated, aitest::kRated2, false, 0.90001, aitest::kRated},    // 9001
      {aitest::kRated, aitest::kRated2, false, 0.95001, aitest::kRated2},  // 9501
      {aitest::kRated, aitest::kRated2, false, 0.9999999, aitest::kRated2},
      {aitest::kNegative, aitest::kHuge, false, 0.9999999, skilltest::kArea},  // both count 0
      {aitest::kBig, aitest::kNegative, false, 0, aitest::kBig},               // the first: 10000 - 19995
      {aitest::kBig, aitest::kRated, false, 0.97, aitest::kBig},               // 19886 of 20500
      {aitest::kBig, aitest::kRated, false, 0.98, aitest::kRated},             // 20091 of 20500
      {aitest::kRated, aitest::kRated2, true, 0.95, skilltest::kArea},  // neither reaches: one candidate
  };
  for (const auto& c : cases) {
    CScriptedRandom draws({Draw(c.draw)});
    EXPECT_TRUE(control->ChooseMonsterSkill(skilltest::kArea, c.second, c.third, target, c.needRange)) << c.draw;
    EXPECT_EQ(control->GetChosenSkill(), c.chosen) << c.second << " " << c.draw;
  }
  CScriptedRandom draws({Draw(0.5)});
  EXPECT_FALSE(control->ChooseMonsterSkill(skilltest::kArea, aitest::kMaxRate, aitest::kMaxRate, target, false));
  EXPECT_EQ(draws.Taken(), 0u);
}

// A player's choice: the put-on skills that do not cool down, the nearer
// their reach the heavier (100 / diff); without one the next combo skill.
TEST_F(AIControlTest, PlayerSkillChoiceSkipsCoolingPutOnSkills) {
  enginetest::CUnit* self = Fighter(1, PERSON_TYPE_PLAYER, 2, 1, {skilltest::kArea, skilltest::kFly});
  enginetest::CUnit* target = Fighter(2, PERSON_TYPE_MONSTER, 6, 1);  // 4 away: kArea misses by 2, kFly by 0
  CGLSkillDataMng_SwardSoul* mng = self->GetSkillDataMng();
  mng->GetSkill_Puton().SetPutonSkills({skilltest::kArea, CSkillPutonSystem::kEmpty, skilltest::kFly,
                                        CSkillPutonSystem::kEmpty});
  CAIControl* control = Control(self);
  const uint32_t combo = self->GetComboSkill(self->GetProfession());
  const struct {
    bool needRange;
    double draw;
    uint32_t chosen;
  } cases[] = {
      {false, 0, skilltest::kArea},      // weights 50 and 1000: draw 1
      {false, 0.05, skilltest::kFly},    // draw 53
      {true, 0, skilltest::kFly},        // only kFly reaches
  };
  for (const auto& c : cases) {
    CScriptedRandom draws({Draw(c.draw)});
    EXPECT_TRUE(control->ChoosePlayerSkill(target, c.needRange));
    EXPECT_EQ(control->GetChosenSkill(), c.chosen) << c.draw;
  }
  mng->AddCoolingSkill(mng->GetSkillData(skilltest::kFly));
  EXPECT_TRUE(control->ChoosePlayerSkill(target, true));
  EXPECT_EQ(control->GetChosenSkill(), combo);
  mng->AddCoolingSkill(mng->GetSkillData(skilltest::kArea));
  EXPECT_TRUE(control->ChoosePlayerSkill(target, false));
  EXPECT_EQ(control->GetChosenSkill(), combo);
}
