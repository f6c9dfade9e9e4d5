#include "game/combat/tests/AIStage.h"

#include <gtest/gtest.h>

#include <cmath>

using aitest::Draw;
using aitest::kFrame;

namespace {


class AIStatesTest : public AIStage {
 protected:
  // A monster at (2, 1) that has found a player at the given place and
  // chosen the melee skill of range -1.
  enginetest::CUnit* Hunter(float rate, float targetX, float targetY = 1) {
    enginetest::CUnit* monster = Fighter(1, PERSON_TYPE_MONSTER, 2, 1, {skilltest::kArea, skilltest::kSure});
    m_pTarget = Fighter(2, PERSON_TYPE_PLAYER, targetX, targetY);
    Control(monster)->SetAIRateCfg(rate);
    monster->SetTargetTag(2);
    Control(monster)->SetChosenSkill(skilltest::kArea);
    return monster;
  }
  enginetest::CUnit* m_pTarget = nullptr;
};

}  // namespace

// Rolls after a search and after an attack or a patrol step, by the AI rate,
// the two draws and whether the chosen skill reaches: rate 0 never attacks
// straight from the search, rate 1 always takes the reach branch.
TEST_F(AIStatesTest, RollsFollowTheRateAndTheReach) {
  const struct {
    float rate;
    double r, r2;
    bool inReach;
    uint8_t patrolType;
    int afterSearch, afterAttack;
  } cases[] = {
      {0, 0.3, 0.6, true, 0, 1, 1},
      {0, 0.3, 0.4, true, 0, 3, 1},      // the search weighs r2 against 0.5, the others against the rate
      {0, 0, 0.4, true, 0, 3, 4},        // a draw of 0: no attack from the search
      {0, 1e-9, 0.9, true, 0, 1, 1},
      {0, 0.3, 0.4, true, 3, 7, 1},      // patrol type 3 walks the row
      {0.5, 0.6, 0.45, true, 3, 7, 7},
      {1, 0.99, 0.99, true, 0, 4, 4},
      {1, 0.99, 0.99, false, 0, 3, 1},
      {0.5, 0.6, 0.55, true, 0, 1, 1},
      {0.5, 0.6, 0.45, true, 0, 3, 3},
      {0.5, 0.4, 0.9, false, 0, 3, 1},
  };
  for (const auto& c : cases) {
    enginetest::CUnit* monster = Hunter(c.rate, c.inReach ? 3.0f : 9.0f);
    monster->SetPatrolType(c.patrolType);
    {
      CScriptedRandom draws({Draw(c.r), Draw(c.r2)});
      EXPECT_EQ(StateOf<CAIAprroach>(monster, 2)->RollNextState(), c.afterSearch) << c.rate << " " << c.r;
    }
    Machine(monster)->SetCurStateByID(CAIControl::kAttackState);
    {
      CScriptedRandom draws({Draw(c.r), Draw(c.r2)});
      EXPECT_EQ(StateOf<CAIAttackState>(monster, 4)->RollNextState(), c.afterAttack) << c.rate << " " << c.r;
    }
    monster->removeFromParentAndCleanup(true);
    m_pTarget->removeFromParentAndCleanup(true);
  }
}

// Idle: a player leaves on its first update; a monster waits 0.5 s up to
// 0.5 + 5 (1 - rate) s.
TEST_F(AIStatesTest, IdleLastsByTheRateAndNotAtAllForPlayers) {
  enginetest::CUnit* player = Fighter(1, PERSON_TYPE_PLAYER, 2, 1);
  Machine(player)->Update(kFrame);
  EXPECT_EQ(Machine(player)->GetCurStateID(), CAIControl::kApproachState);

  enginetest::CUnit* monster = Fighter(2, PERSON_TYPE_MONSTER, 5, 1);
  const struct {
    float rate;
    double draw;
    float timer;
  } cases[] = {{0, 0, 0.5f}, {0, 0.999999, 5.5f}, {0.5f, 0.999999, 3.0f}, {1, 0.999999, 0.5f}};
  for (const auto& c : cases) {
    Control(monster)->SetAIRateCfg(c.rate);
    CScriptedRandom draws({Draw(c.draw)});
    Machine(monster)->SetCurStateByID(CAIControl::kIdleState);
    EXPECT_NEAR(StateOf<CAIIdeState>(monster, 1)->GetTimer(), c.timer, 1e-4) << c.rate;
  }
  Machine(monster)->Update(0.49f);
  EXPECT_EQ(Machine(monster)->GetCurStateID(), CAIControl::kIdleState);
  Machine(monster)->Update(0.02f);
  Machine(monster)->Update(kFrame);
  EXPECT_EQ(Machine(monster)->GetCurStateID(), CAIControl::kApproachState);
}

// The search takes the nearest visible enemy in reach; a player passes over
// the players of its own camp.
TEST_F(AIStatesTest, SearchFindsTheNearestEnemyAndSkipsTheOwnCamp) {
  enginetest::CUnit* monster = Fighter(1, PERSON_TYPE_MONSTER, 2, 1, {skilltest::kArea});
  monster->GetMonsterAttr()->m_nSkillIDs[0] = skilltest::kArea;
  Fighter(2, PERSON_TYPE_PLAYER, 7, 1);
  Fighter(3, PERSON_TYPE_PLAYER, 4, 1);
  Fighter(4, PERSON_TYPE_MONSTER, 3, 1);  // no enemy
  Fighter(5, PERSON_TYPE_PLAYER, 20, 1);  // beyond the radius
  Machine(monster)->SetCurStateByID(CAIControl::kApproachState);
  Machine(monster)->Update(kFrame);
  EXPECT_EQ(monster->GetTargetTag(), 3);
  EXPECT_EQ(Control(monster)->GetChosenSkill(), skilltest::kArea);
  EXPECT_EQ(StateOf<CAIAprroach>(monster, 2)->GetSearchesLeft(), CAIAprroach::kSearches - 1);

  enginetest::CUnit* player = Fighter(10, PERSON_TYPE_PLAYER, 10, 1);
  player->SetGodCamp(1);
  enginetest::CUnit* friendPlayer = Fighter(11, PERSON_TYPE_PLAYER, 10.5f, 1);
  friendPlayer->SetGodCamp(1);
  Fighter(12, PERSON_TYPE_MONSTER, 12, 1);
  Machine(player)->SetCurStateByID(CAIControl::kApproachState);
  Machine(player)->Update(kFrame);
  EXPECT_EQ(player->GetTargetTag(), 12);
}

// A search that finds nothing ends after eleven searches in idle.
TEST_F(AIStatesTest, FruitlessSearchGivesUp) {
  enginetest::CUnit* monster = Fighter(1, PERSON_TYPE_MONSTER, 2, 1);
  Machine(monster)->SetCurStateByID(CAIControl::kApproachState);
  for (int i = 0; i < 11; ++i) {
    Machine(monster)->Update(kFrame);
    EXPECT_EQ(Machine(monster)->GetCurStateID(), CAIControl::kApproachState) << i;
  }
  Machine(monster)->Update(kFrame);
  EXPECT_EQ(Machine(monster)->GetCurStateID(), CAIControl::kIdleState);
}

// A patrol point 1.2 away is walked to directly; one 3 away by a random
// step of 1.2 to 1.6 in x and 0.2 to 1.2 in y.
TEST_F(AIStatesTest, PatrolWalksNearPointsAndStepsTowardsFarOnes) {
  const struct {
    float targetX;
    std::vector<int> draws;  // x, y of the free point, then the step's
    float x, y;
  } cases[] = {
      {3.2f, {0, Draw(0.5)}, 3.2f, 1},
      {5, {0, Draw(0.5), 0, 0, Draw(0.5), Draw(0.5)}, 3.2f, 1.2f},
      {5, {0, Draw(0.5), Draw(0.999999), Draw(0.999999), Draw(0.5), Draw(0.5)}, 3.6f, 2.2f},
  };
  for (const auto& c : cases) {
    enginetest::CUnit* monster = Hunter(0, c.targetX);
    Control(monster)->SetChosenSkill(skilltest::kSure);  // range 0: the point lies on the target's x
    CScriptedRandom draws(c.draws);
    Machine(monster)->SetCurStateByID(CAIControl::kPatrolState);
    const std::vector<gx::GxPoint>& points = StateOf<CAIPatrol>(monster, 3)->GetPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, c.x, 1e-4) << c.targetX;
    EXPECT_NEAR(points[0].y, c.y, 1e-4) << c.targetX;
    EXPECT_TRUE(IsPointOccupied(points[0]));
    Machine(monster)->Update(kFrame);
    EXPECT_TRUE(monster->IsMoving());
    monster->removeFromParentAndCleanup(true);
    m_pTarget->removeFromParentAndCleanup(true);
  }
}

// A camp figure follows the own player while it stands more than √2 away.
TEST_F(AIStatesTest, CampFigureFollowsUntilCloseThenSearches) {
  OwnPlayer(1, 5, 1);
  const struct {
    float x;
    int state;
  } cases[] = {{3.5f, 8}, {3.6f, 2}};
  for (const auto& c : cases) {
    enginetest::CUnit* camp = Fighter(2, PERSON_TYPE_MONSTER, c.x, 1);
    Machine(camp)->SetCurStateByID(8);
    EXPECT_EQ(Machine(camp)->GetState(8)->CheckTransitions(), c.state) << c.x;
    camp->removeFromParentAndCleanup(true);
  }
}

// A stone figure runs to x 13 on the own player's side and, less than one
// map unit from it, waits to die there for ever.
TEST_F(AIStatesTest, StoneFigureArrivesWithinAUnitAndWaitsForEver) {
  OwnPlayer(1, 14, 1);
  enginetest::CUnit* stone = Fighter(2, PERSON_TYPE_MONSTER, 11.9f, 1);
  Machine(stone)->SetCurStateByID(9);
  EXPECT_EQ(StateOf<CStonePatrol>(stone, 9)->GetRunPoint().x, 13.0f);
  EXPECT_EQ(stone->GetPersonDir(), 1);
  EXPECT_EQ(Machine(stone)->GetState(9)->CheckTransitions(), 9);
  stone->SetMapPos(gx::GxPoint(12.5f, 1), false);
  Machine(stone)->Update(kFrame);
  EXPECT_EQ(Machine(stone)->GetCurStateID(), 10);
  EXPECT_TRUE(Control(stone)->IsWaitDie());
  for (int i = 0; i < 100; ++i) Machine(stone)->Update(kFrame);
  EXPECT_EQ(Machine(stone)->GetCurStateID(), 10);
}

// At the exit of a cleared stage the own player's machine alternates
// between the walk to the exit (5) and idle (1) on every frame.
TEST_F(AIStatesTest, OwnPlayerAtTheExitAlternatesBetweenWalkAndIdle) {
  enginetest::CUnit* self = OwnPlayer(1, 11, 1.5f);
  m_pMapScene->SetSceneState(2);
  std::vector<int> states;
  for (int i = 0; i < 4; ++i) {
    Machine(self)->Update(kFrame);
    states.push_back(Machine(self)->GetCurStateID());
  }
  EXPECT_EQ(states, (std::vector<int>{5, 1, 5, 1}));
  EXPECT_FALSE(self->IsMoving());
}

// The walk to loot ends once the pack has gone from the map.
TEST_F(AIStatesTest, PickUpEndsWhenThePackIsGone) {
  enginetest::CUnit* self = OwnPlayer(1, 2, 1);
  DropPack(40, 4, 1);
  Machine(self)->Update(kFrame);
  EXPECT_EQ(Machine(self)->GetCurStateID(), 11);
  EXPECT_EQ(StateOf<CPickDropItem>(self, 11)->GetPackID(), 40u);
  EXPECT_TRUE(self->IsMoving());
  TakePack(40);
  Machine(self)->Update(kFrame);
  EXPECT_EQ(Machine(self)->GetCurStateID(), CAIControl::kIdleState);
  EXPECT_EQ(StateOf<CPickDropItem>(self, 11)->GetPackID(), UINT32_MAX);
}

// A target that leaves the map ends the attack that uses it on the next
// update; a patrol still walks to its point and idles once there. Nothing
// keeps the figure.
TEST_F(AIStatesTest, TargetLeavingTheMapEndsTheAttackAndThePatrolAtItsPoint) {
  const struct {
    int state;
    int next;  // after the next two updates
  } cases[] = {{CAIControl::kAttackState, CAIControl::kApproachState},
               {CAIControl::kPatrolState, CAIControl::kPatrolState},
               {7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    enginetest::CUnit* monster = Hunter(1, 6, 4);
    {
      CScriptedRandom draws({Draw(0.5)});
      Machine(monster)->SetCurStateByID(c.state);
    }
    m_pTarget->removeFromParentAndCleanup(true);
    Frames(2);  // the figure is released
    Machine(monster)->Update(kFrame);
    Machine(monster)->Update(kFrame);
    EXPECT_EQ(Machine(monster)->GetCurStateID(), c.next);
    if (c.state != CAIControl::kAttackState) {
      const gx::GxPoint point = StateOf<CAIPatrolBase>(monster, c.state)->GetPoints().at(0);
      for (int frame = 0; frame < 600 && Machine(monster)->GetCurStateID() == c.state; ++frame) Frames(1);
      EXPECT_EQ(Machine(monster)->GetCurStateID(), CAIControl::kIdleState);
      EXPECT_LE(std::hypot(monster->GetMapPos().x - point.x, monster->GetMapPos().y - point.y), 0.5f);
    }
    monster->removeFromParentAndCleanup(true);
  }
}
