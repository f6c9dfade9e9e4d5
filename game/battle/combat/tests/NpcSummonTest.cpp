/*
 * Checks where a summoned figure lands, where its fly-in starts and which way it faces, once for
 * each side.
 */
#include "game/battle/combat/tests/SkillEngineStage.h"
#include "game/scene/figures/CSmNpcSummon.h"

#include <gtest/gtest.h>

class NpcSummonTest : public SkillEngineStage {};

TEST_F(NpcSummonTest, ASummonLandsHalfAUnitTowardsItsSideAndFliesInFromAfar) {
  struct Case {
    int side;
    gx::GxPoint target;
    gx::GxPoint start;
  };
  // From (5, 3), side 0 lands at x 4.5 and starts 8 further along x, at 12.5; side 1 lands at 5.5
  // and starts 8 back, at -2.5.
  for (const Case& c : {Case{0, {4.5f, 3}, {12.5f, 11}}, Case{1, {5.5f, 3}, {-2.5f, 11}}}) {
    SCOPED_TRACE(c.side);
    CSmNpcSummon* summon = CSmNpcSummon::create();
    m_pMapScene->GetPersonLayer()->addChild(summon);
    summon->SetSummonTarget(gx::GxPoint(5, 3), c.side);
    EXPECT_FLOAT_EQ(summon->GetSummonTarget().x, c.target.x);
    EXPECT_FLOAT_EQ(summon->GetSummonTarget().y, c.target.y);
    EXPECT_FLOAT_EQ(summon->GetFlyInStart().x, c.start.x);
    EXPECT_FLOAT_EQ(summon->GetFlyInStart().y, c.start.y);
    EXPECT_EQ(summon->GetPersonDir(), c.side);
  }
}
