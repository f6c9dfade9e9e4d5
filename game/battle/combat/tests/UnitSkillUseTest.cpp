/*
 * Drives skill requests, the enemy rule and the combo steps through units placed on the
 * SkillEngineStage fixture. A request starts a skill, waits behind one in progress or is refused,
 * and the tests read the outcome from the unit's intonating set, queue and big state.
 */
#include "game/battle/combat/skill/UnitSkillUse.h"
#include "game/battle/combat/tests/SkillEngineStage.h"
#include "gx/platform/GxTime.h"

#include <gtest/gtest.h>

class UnitSkillUseTest : public SkillEngineStage {};

TEST_F(UnitSkillUseTest, ARequestQueuesBehindASkillInProgressOnce) {
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea, skilltest::kWind});
  ASSERT_TRUE(RequestUseSkill(*unit, skilltest::kWind));
  EXPECT_EQ(unit->GetIntonatingSkills().count(skilltest::kWind), 1u);
  EXPECT_EQ(unit->GetAttackData().m_SkillID, skilltest::kWind);
  // kWind is still intonating, so this request is accepted but only queued; asking again while it
  // waits answers false.
  EXPECT_TRUE(RequestUseSkill(*unit, skilltest::kArea));
  EXPECT_EQ(unit->GetQueuedSkills().count(skilltest::kArea), 1u);
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kArea));
}

TEST_F(UnitSkillUseTest, RefusedRequestsStartNothingAndAnswerFalse) {
  enginetest::CUnit* unit = Unit(1, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea, skilltest::kQuick});
  unit->SetRoleBigState(BIG_STATE_WIN);
  unit->SetAttachStateFlag(48);
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kArea));
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);  // the victory pose ends all the same
  unit->DelAttachStateFlag(48);
  unit->SetAttachStateFlag(52);
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kArea));
  unit->DelAttachStateFlag(52);
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kUnknown));
  EXPECT_FALSE(RequestUseSkill(*unit, skilltest::kQuick));  // passive
  // Several requests fail above but the unit records a single refusal code, so the return value is
  // the one sign common to them.
  EXPECT_EQ(unit->m_Refusals, (std::vector<int>{-994}));
  EXPECT_EQ(unit->GetCurSkill(), UINT32_MAX);
  EXPECT_TRUE(unit->GetIntonatingSkills().empty());
}

TEST_F(UnitSkillUseTest, EnemiesGoByPersonTypeAndBetweenPlayersByCamp) {
  struct Case {
    enum_person_type own;
    enum_person_type other;
    int otherCamp;
    bool enemy;
  };
  // The own unit's camp is left as the fixture made it; between two players, camp 0 then gives no
  // enemy and camp 1 does.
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
  // Five steps and then the first again: the sixth value shows the wrap.
  const std::vector<uint32_t> second = {9075, 9076, 9077, 9078, 9087, 9075};
  for (uint32_t skill : second) {
    EXPECT_EQ(unit->GetComboSkill(2), skill);
    unit->AdvanceCombo();
  }
  // Six advances round five steps leave the index at 1, and the unit keeps that index whichever
  // profession is asked for.
  EXPECT_EQ(unit->GetComboSkill(1), 9072);  // index 1 in profession 1's combo
  // The manual clock passes 1.5 seconds without waiting; that idle time puts the index back to 0,
  // hence 9071.
  clock.advance(1.5);
  EXPECT_EQ(unit->GetComboSkill(1), 9071);
  EXPECT_EQ(unit->GetComboSkill(4), 0u);
}
