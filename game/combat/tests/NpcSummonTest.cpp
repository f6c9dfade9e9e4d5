/*
 * Takes a summoned figure from its target point through fly-in, landing, strike and run-off, and
 * checks positions, states and removal. The first test looks at the geometry alone, the second
 * steps the scene frame by frame and notes each change of state. Both put the figure on the person
 * layer and then set its target.
 */
#include "game/combat/tests/SkillEngineStage.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "game/scene/animation/ActionType.h"

#include <gtest/gtest.h>

#include <vector>

class NpcSummonTest : public SkillEngineStage {};

TEST_F(NpcSummonTest, ASummonLandsHalfAUnitTowardsItsSideAndFliesInFromAfar) {
  struct Case {
    int side;
    gx::GxPoint target;
    gx::GxPoint start;
  };
  // The figure lands half a unit off (5, 3) and starts 8 units away on both axes, from across:
  // side 0 lands at 4.5 and starts at 4.5 + 8 = 12.5, side 1 lands at 5.5 and starts at 5.5 - 8 =
  // -2.5.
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

TEST_F(NpcSummonTest, ASummonFliesInLandsStrikesAndRunsOffUnlessItHasNoSkillOrDies) {
  struct Case {
    const char* name;
    int32_t useSkill;
    bool diesOnLanding;
    std::vector<int> states;  // as seen after each frame
    bool runsOff;
    bool removed;  // a dead figure fades out with its death
  };
  const Case cases[] = {
      {"strikes", static_cast<int32_t>(skilltest::kSwing), false,
       {CSmNpcSummon::eFlyIn, CSmNpcSummon::eLanded, CSmNpcSummon::eAttack, CSmNpcSummon::eLeave}, true, true},
      {"no skill", -1, false, {CSmNpcSummon::eFlyIn, CSmNpcSummon::eLanded, CSmNpcSummon::eNoSkill}, false, false},
      {"dead", static_cast<int32_t>(skilltest::kSwing), true,
       {CSmNpcSummon::eFlyIn, CSmNpcSummon::eLanded, CSmNpcSummon::eAttack}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSmNpcSummon* summon = CSmNpcSummon::create();
    // Keeps the figure readable after it has left its parent; the release at the end of the case
    // pairs with it.
    summon->retain();
    m_pMapScene->GetPersonLayer()->addChild(summon);
    summon->SetShapeID(3);
    summon->BuildNpc();
    summon->GetSkillDataMng()->AddSkillData(skilltest::Record(skilltest::kSwing));
    summon->SetUseSkillID(c.useSkill);
    summon->SetDamageSkillEffectIdAndLevel(-1, skilltest::kSwing, 1);
    summon->SetSummonTarget(gx::GxPoint(5, 3), 0);
    // Entering the fly-in puts the figure at the start point, which follows from the target, so
    // the target is set first.
    summon->SetSummonState(CSmNpcSummon::eFlyIn);
    EXPECT_FLOAT_EQ(summon->GetMapPos().x, 12.5f);
    EXPECT_FLOAT_EQ(summon->GetMapPos().y, 11);
    std::vector<int> states{summon->GetSummonState()};
    bool struck = false;
    bool ran = false;
    // The fly-in takes 0.5 s, the landing 0.3 s, the strike its wind-up and
    // action, the run 2 s.
    for (int frame = 0; frame < 100; ++frame) {
      Frames(1, 0.05);
      const int state = summon->GetSummonState();
      if (state != states.back()) {
        states.push_back(state);
        if (state == CSmNpcSummon::eLanded) {
          EXPECT_FLOAT_EQ(summon->GetMapPos().x, 4.5f);
          EXPECT_FLOAT_EQ(summon->GetMapPos().y, 3);
        }
        // Death comes as soon as the attack state shows, before the strike action is looked for,
        // so this case must see none.
        if (state == CSmNpcSummon::eAttack && c.diesOnLanding) summon->SetRoleBigState(BIG_STATE_DEAD);
      }
      struck = struck || summon->GetCurActType() == OBJ_ACTION_HIT;
      ran = ran || summon->GetCurActType() == OBJ_ACTION_RUN;
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(struck, c.useSkill != -1 && !c.diesOnLanding);
    EXPECT_EQ(ran, c.runsOff);
    EXPECT_EQ(summon->getParent() == nullptr, c.removed);
    // The run carries on in the direction of the fly-in, 8 units past the landing point, to -3.5.
    if (c.runsOff) EXPECT_FLOAT_EQ(summon->GetMapPos().x, 4.5f - 8);
    EXPECT_EQ(summon->GetDamageSkillData_SwardSoul()->GetSkillID(), skilltest::kSwing);
    summon->removeFromParentAndCleanup(true);
    summon->release();
  }
}
