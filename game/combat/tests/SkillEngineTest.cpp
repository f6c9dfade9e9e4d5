/*
 * Tests the skill engine on units placed on the stage's map: the checks before a cast, range and
 * target rules, intonation, cool-down and the choice of units in an area. `BeginUseSkill` casts at
 * once or starts an intonation, which `UpdateIntonation` counts down until the cast; the state in
 * between lives in each unit's skill data manager, and a cast of `kArea` shows as a bullet in the
 * stage's list. The checks answer 1 for a usable skill and a negative code for a refusal, so the
 * tests compare exact codes. Area tests call the collecting step directly and compare the ids it
 * finds.
 */
#include "game/combat/tests/SkillEngineStage.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/tests/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using skilltest::Record;

TEST(DigitFlags, ReadsRowsOfDigitsFromTheRight) {
  struct Case {
    int value;
    int position;
    int digits;
    bool set;
  };
  // Positions count from 1 at the right: 1011 has a 0 at position 3 and a 1 at position 4. The
  // last three rows must give false and not fail: a negative value, a position beyond the row's 8
  // digits, and a row of 11 digits, more than the ten a 32-bit int can have.
  const Case cases[] = {
      {11, 1, 8, true},     {11, 2, 8, true},      {11, 4, 8, false},    {1011, 4, 8, true},
      {1011, 3, 8, false},  {10000, 5, 5, true},   {10000, 1, 5, false}, {100, 3, 5, true},
      {100, 5, 5, false},   {-1, 1, 8, false},     {11, 9, 8, false},    {11, 1, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.position));
    EXPECT_EQ(IsDigitFlagSet(c.value, c.position, c.digits), c.set);
  }
}

TEST_F(SkillEngineStage, UseCheckGivesTheCodeOfTheFirstFailingStep) {
  EXPECT_EQ(Engine().CanUseSkill(nullptr, skilltest::kArea, nullptr, false, false), -1000);
  enginetest::CUnit* player = Unit(10, PERSON_TYPE_PLAYER, 2, 2, {skilltest::kArea, skilltest::kQuick,
                                                                  skilltest::kNoLogic});
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kUnknown, nullptr, false, false), -999);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kQuick, nullptr, false, false), -994);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kNoLogic, nullptr, false, false), -999);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, false), 1);

  player->GetSkillDataMng()->StartShareCD();
  // The shared cool-down refuses the skill; either of the two flags that end the call lets it
  // through.
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, false), -948);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, true), 1);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, true, false), 1);
  // Two seconds let the shared cool-down run out, so that it cannot be the reason for the refusals
  // that follow.
  player->GetSkillDataMng()->Update(2.0f);

  player->SetAttachStateFlag(16);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, false), -950);
  // Each obstacle is taken away before the next is set up, so that each code has a single cause.
  player->DelAttachStateFlag(16);
  Skill(player, skilltest::kArea)->GetSkillDataInfo().m_SkillLevel = 0;
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, false), -946);
  Skill(player, skilltest::kArea)->GetSkillDataInfo().m_SkillLevel = 3;
  // The level is back at 3, so this -946 comes from the flag alone; the code is the same as for
  // level 0.
  Skill(player, skilltest::kArea)->GetSkillDataInfo().m_Flag.SetFlag(1);
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kArea, nullptr, false, false), -946);

  // Another skill is needed here, as `kArea` still carries the flag set above.
  player->GetSkillDataMng()->AddSkillData(Record(skilltest::kWind, 2.0f));
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kWind, nullptr, false, false), -949);
}

// The distance to the target's position is measured, however wide the
// target's figure is.
TEST_F(SkillEngineStage, RangeOfMinusOneReachesTwoMapUnitsAndNeverHoldsPlayersOrSummonsBack) {
  enginetest::CUnit* monster = Unit(10, PERSON_TYPE_MONSTER, 2, 2, {skilltest::kArea});
  enginetest::CUnit* near = Unit(11, PERSON_TYPE_PLAYER, 4, 2);
  enginetest::CUnit* far = Unit(12, PERSON_TYPE_PLAYER, 4.01f, 2);
  for (enginetest::CUnit* target : {near, far}) {
    ASSERT_TRUE(target->BuildPerson());
    // The place is set again once the figure is built, so the distances are 2, just within reach,
    // and 2.01, just beyond it.
    target->SetMapPos(gx::GxPoint(target == near ? 4 : 4.01f, 2), false);
  }
  // Guards the test itself: were the figure narrower, measuring to its edge would also refuse it,
  // and the two ways of measuring could not be told apart.
  ASSERT_GT(far->GetHalfBoundWidth(), 0.01f);
  monster->SetTargetTag(11);
  EXPECT_EQ(Engine().CanUseSkill(monster, skilltest::kArea, nullptr, false, false), 1);
  monster->SetTargetTag(12);
  EXPECT_EQ(Engine().CanUseSkill(monster, skilltest::kArea, nullptr, false, false), -800);

  for (enum_person_type type : {PERSON_TYPE_PLAYER, PERSON_TYPE_NPC_SUMMON}) {
    enginetest::CUnit* caster = Unit(20 + type, type, 2, 2, {skilltest::kArea});
    // The same target that was out of the monster's reach.
    caster->SetTargetTag(static_cast<int32_t>(far->GetCRID()));
    EXPECT_EQ(Engine().CheckSkillRange(caster, Skill(caster, skilltest::kArea), false), 1);
  }
  (void)near;
}

TEST_F(SkillEngineStage, ASkillWithoutIntonationIsCastInTheFrameItStarts) {
  enginetest::CUnit* player = Unit(10, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kArea});
  Unit(11, PERSON_TYPE_MONSTER, 6, 3);
  // 2 means that the skill was cast within this call; 1 would mean that an intonation has begun.
  EXPECT_EQ(Engine().BeginUseSkill(player, skilltest::kArea, nullptr), 2);
  EXPECT_EQ(Skill(player, skilltest::kArea)->GetSkillDataInfo().m_State, 3);
  ASSERT_EQ(Bullets().size(), 1u);
  // The test sets no target on the player, so the engine has found unit 11 by itself.
  EXPECT_EQ(Bullets().front().m_TargetID, 11u);
  EXPECT_EQ(Bullets().front().m_SkillID, skilltest::kArea);
}

TEST_F(SkillEngineStage, AnIntonationShareBufferShortensTheIntonation) {
  SSkillEffectInfo share;
  share.m_nEffectKind = 131;
  struct Case {
    int percent;
    int result;
    float left;
  };
  // The skill's intonation is 0.5 s: -50 percent leaves 0.25 s, while -150 percent would go below
  // zero and so casts at once, with result 2.
  for (const Case& c : {Case{-50, 1, 0.25f}, Case{-150, 2, 0.0f}}) {
    SCOPED_TRACE(c.percent);
    enginetest::CUnit* unit = Unit(10 + c.result, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kWind});
    share.m_Funcs[0].m_nFuncID = c.percent;
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_pEffectInfo = &share;
    unit->GetBufferList().push_back(buffer);
    // The test sets the state flag as well as the buffer that carries the percentage.
    unit->SetAttachStateFlag(23);
    EXPECT_EQ(Engine().BeginUseSkill(unit, skilltest::kWind, nullptr), c.result);
    if (c.result == 1) {
      EXPECT_FLOAT_EQ(Skill(unit, skilltest::kWind)->GetSkillDataInfo().m_fIntonateLeft, c.left);
    }
  }
}

// The intonation runs down in the skill manager's frame step and the skill
// is cast when it ends; an interruption (time -1), death or a knock-down
// lets it go uncast.
TEST_F(SkillEngineStage, AnIntonationThatRunsOutIsCastAndACancelledOneIsNot) {
  SSkillEffectInfo control;
  control.m_nEffectKind = 110;
  struct Case {
    const char* name;
    // Runs with 0.2 s of the intonation left, between the two frame steps.
    std::function<void(enginetest::CUnit&)> meanwhile;
    int result;
    uint8_t state;
  };
  const Case cases[] = {
      {"runs out", [](enginetest::CUnit&) {}, 2, 3},
      {"interrupted",
       [&control](enginetest::CUnit& unit) { Engine().InterruptSkillPreparation(&unit, &control); }, 0, 0},
      {"dead", [](enginetest::CUnit& unit) { unit.SetRoleBigState(BIG_STATE_DEAD); }, 0, 0},
      {"knocked down", [](enginetest::CUnit& unit) { unit.LieOnFloor(); }, 0, 0},
  };
  int tag = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enginetest::CUnit* unit = Unit(tag++, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kWind});
    CGLSkillData_SwardSoul* skill = Skill(unit, skilltest::kWind);
    ASSERT_EQ(Engine().BeginUseSkill(unit, skilltest::kWind, nullptr), 1);
    // 0.3 s of the 0.5 s pass through the unit's frame step.
    m_UnitHooks.UpdateSkillMng(*unit, 0.3f);
    EXPECT_EQ(unit->GetSkillDataMng()->GetCurIntonateSkill(), skill);
    EXPECT_NEAR(skill->GetSkillDataInfo().m_fIntonateLeft, 0.2f, 1e-5);
    EXPECT_EQ(skill->GetSkillDataInfo().m_State, 0);
    c.meanwhile(*unit);
    // 0.3 s is more than the 0.2 s left, so the time is up in every case, and only what happened
    // meanwhile decides between a cast and none.
    EXPECT_EQ(Engine().UpdateIntonation(unit, 0.3f), c.result);
    EXPECT_EQ(skill->GetSkillDataInfo().m_State, c.state);
    // The manager lets go of the skill whether it was cast or not; otherwise the next step could
    // cast it a second time. With nothing being intoned that step returns 0.
    EXPECT_EQ(unit->GetSkillDataMng()->GetCurIntonateSkill(), nullptr);
    EXPECT_EQ(Engine().UpdateIntonation(unit, 0.3f), 0);
  }
  EXPECT_EQ(Engine().UpdateIntonation(nullptr, 0.3f), -1);
}

TEST_F(SkillEngineStage, ACoolDownOfMinusOneIsTheAttackIntervalWithinFivePercent) {
  enginetest::CUnit* unit = Unit(10, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kWind});
  unit->SetAttackSpeed(1.0f);
  // The lowest, a middle and the highest draw of a 31-bit range, so both ends of the spread are
  // covered. An attack speed of 1 gives an interval of 1 s, and five percent either way 0.95 to
  // 1.05.
  for (int draw : {0, 1 << 30, 2147483647}) {
    CScriptedRandom random({draw});
    CGLSkillData_SwardSoul* skill = Skill(unit, skilltest::kWind);
    // The three draws share one skill, so the cool-down of the draw before has to go first.
    skill->ResetCoolDown();
    Engine().StartSkillCoolDown(unit, skill);
    EXPECT_GE(skill->GetSkillDataInfo().m_fCoolDownLeft, 0.95f);
    EXPECT_LE(skill->GetSkillDataInfo().m_fCoolDownLeft, 1.05f);
  }
}

TEST_F(SkillEngineStage, AFullCircleAreaIsShiftedTowardsTheFacingAndKeptToTheBand) {
  enginetest::CUnit* caster = Unit(10, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kArea});
  Unit(11, PERSON_TYPE_MONSTER, 8.5f, 3);    // 2.9 from the shifted centre
  Unit(12, PERSON_TYPE_MONSTER, 2.4f, 3);    // 3.2 from it, 2.6 from the caster
  Unit(13, PERSON_TYPE_MONSTER, 5, 4.5f);    // a band distance of 1
  Unit(14, PERSON_TYPE_MONSTER, 5, 5.5f);    // in the circle, beyond the band
  // This unit and the two after it stand well inside the area, so only being dead, on the floor or
  // of the same camp can keep them out.
  Unit(15, PERSON_TYPE_MONSTER, 6, 3)->SetRoleBigState(BIG_STATE_DEAD);
  Unit(16, PERSON_TYPE_MONSTER, 6, 3.2f)->LieOnFloor();
  Unit(17, PERSON_TYPE_PLAYER, 6, 3);        // same camp
  gx::GxPoint centre = caster->GetMapPos();
  BattleUnitSkillCommonManager::UnitList targets;
  // `centre` goes in as the caster's place and comes back moved 0.6 towards the facing. Measured
  // from the caster instead, unit 11 would be 3.5 away and unit 12 only 2.6, and the two would
  // change places in the result.
  Engine().CollectAreaTargets(caster, Skill(caster, skilltest::kArea), centre, targets);
  std::vector<uint32_t> ids;
  for (CSmBattleUnit* unit : targets) ids.push_back(unit->GetCRID());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<uint32_t>{11, 13}));
  EXPECT_FLOAT_EQ(centre.x, 5.6f);
}

TEST_F(SkillEngineStage, ASectorOfFortyFiveDegreesTakesWhatStandsWithinItsAngle) {
  enginetest::CUnit* caster = Unit(10, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kSector});
  Unit(11, PERSON_TYPE_MONSTER, 5, 4);          // 90 degrees off the facing
  Unit(12, PERSON_TYPE_MONSTER, 6.732f, 4);     // 30 degrees off it
  gx::GxPoint centre = caster->GetMapPos();
  BattleUnitSkillCommonManager::UnitList targets;
  // The unit left out is the nearer one, 1 away against 2, so it is the angle and not the distance
  // that decides.
  Engine().CollectAreaTargets(caster, Skill(caster, skilltest::kSector), centre, targets);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets.front()->GetCRID(), 12u);
}

TEST_F(SkillEngineStage, TargetRulesRefuseWithTheirOwnCodes) {
  SSkillEffectInfo mark;
  mark.m_nCategory = 7;
  struct Case {
    const char* name;
    uint32_t skill;
    bool self;
    enum_person_type type;
    int profession;
    int flag;     // set on the target; 0 none
    bool marked;  // the target carries a buffer of category 7
    int facing;   // the target's direction; the caster faces 1
    int result;
  };
  // Flag 35 refuses even the harmless `kSure`, flag 41 refuses harmless skills and flag 42 harmful
  // ones, so 42 gives 1 with `kSure` and -848 with `kArea`. The marks work in opposite ways:
  // `kNeedsMark` gives -847 without one, `kForbidsMark` -843 with one.
  const Case cases[] = {
      {"an NPC for players only", skilltest::kPlayersNotSelf, false, PERSON_TYPE_MONSTER, 1, 0, false, 1, -846},
      {"a player for players only", skilltest::kPlayersNotSelf, false, PERSON_TYPE_PLAYER, 1, 0, false, 1, 1},
      {"the caster where it is barred", skilltest::kPlayersNotSelf, true, PERSON_TYPE_PLAYER, 1, 0, false, 1, -846},
      {"another profession", skilltest::kFirstProfession, false, PERSON_TYPE_PLAYER, 2, 0, false, 1, -846},
      {"the first profession", skilltest::kFirstProfession, false, PERSON_TYPE_PLAYER, 1, 0, false, 1, 1},
      {"another for the caster only", skilltest::kSelfOnly, false, PERSON_TYPE_PLAYER, 1, 0, false, 1, -849},
      {"the caster itself", skilltest::kSelfOnly, true, PERSON_TYPE_PLAYER, 1, 0, false, 1, 1},
      {"figures that are no players", skilltest::kBetweenPlayers, false, PERSON_TYPE_PLAYER, 1, 0, false, 1, -844},
      {"the caster between players", skilltest::kBetweenPlayers, true, PERSON_TYPE_PLAYER, 1, 0, false, 1, 1},
      {"without the needed mark", skilltest::kNeedsMark, false, PERSON_TYPE_MONSTER, 1, 0, false, 1, -847},
      {"with the needed mark", skilltest::kNeedsMark, false, PERSON_TYPE_MONSTER, 1, 0, true, 1, 1},
      {"with a forbidden mark", skilltest::kForbidsMark, false, PERSON_TYPE_MONSTER, 1, 0, true, 1, -843},
      {"an immune target", skilltest::kSure, false, PERSON_TYPE_MONSTER, 1, 35, false, 1, -848},
      {"no help for a harmless skill", skilltest::kSure, false, PERSON_TYPE_MONSTER, 1, 41, false, 1, -848},
      {"no harm for a harmless skill", skilltest::kSure, false, PERSON_TYPE_MONSTER, 1, 42, false, 1, 1},
      {"no harm for a harmful skill", skilltest::kArea, false, PERSON_TYPE_MONSTER, 1, 42, false, 1, -848},
      {"a target facing the same way", skilltest::kFromBehind, false, PERSON_TYPE_MONSTER, 1, 0, false, 1, -845},
      {"a target facing the other way", skilltest::kFromBehind, false, PERSON_TYPE_MONSTER, 1, 0, false, 0, 1},
  };
  int tag = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enginetest::CUnit* caster = Unit(tag++, PERSON_TYPE_PLAYER, 2, 3, {c.skill});
    // For a case on the caster itself both names mean one unit, so the profession and the facing
    // set below are the caster's own.
    enginetest::CUnit* target = c.self ? caster : Unit(tag++, c.type, 3, 3);
    target->m_nProfession = c.profession;
    target->SetPersonDir(c.facing);
    if (c.flag) target->SetAttachStateFlag(c.flag);
    if (c.marked) {
      SBattleUnitBuffer_SwordSoul buffer;
      buffer.m_pEffectInfo = &mark;
      target->GetBufferList().push_back(buffer);
    }
    // Asks for the target rule alone, so range and cool-down cannot add a refusal of their own.
    EXPECT_EQ(Engine().CheckTargetRule(caster, Skill(caster, c.skill), target), c.result);
    // The buffer points at `mark`, a local of this test, while the unit stays on the map until the
    // teardown.
    target->GetBufferList().clear();
  }
}

TEST_F(SkillEngineStage, ASkillAimedAtATargetNeedsOneToBeInRange) {
  enginetest::CUnit* monster = Unit(10, PERSON_TYPE_MONSTER, 2, 3, {skilltest::kAtTarget});
  // With no target at all the answer is -998, not the -800 of a target out of range.
  EXPECT_EQ(Engine().CanUseSkill(monster, skilltest::kAtTarget, nullptr, false, false), -998);
  Unit(11, PERSON_TYPE_PLAYER, 3, 3);
  monster->SetTargetTag(11);
  EXPECT_EQ(Engine().CanUseSkill(monster, skilltest::kAtTarget, nullptr, false, false), 1);
  // Players are never held back by range.
  enginetest::CUnit* player = Unit(12, PERSON_TYPE_PLAYER, 2, 3, {skilltest::kAtTarget});
  // This player has no target either, yet the check passes.
  EXPECT_EQ(Engine().CanUseSkill(player, skilltest::kAtTarget, nullptr, false, false), 1);
}

namespace {

// Sorted, so that the expected ids do not depend on the order in which the engine collects units.
std::vector<uint32_t> SortedIds(const BattleUnitSkillCommonManager::UnitList& units) {
  std::vector<uint32_t> ids;
  for (const CSmBattleUnit* unit : units) ids.push_back(unit->GetCRID());
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

TEST_F(SkillEngineStage, AnAreaAimedAtATargetCentresOnItAndOnTheCasterWithoutOne) {
  enginetest::CUnit* caster = Unit(10, PERSON_TYPE_PLAYER, 2, 3, {skilltest::kAtTarget});
  Unit(11, PERSON_TYPE_MONSTER, 8, 3);
  Unit(12, PERSON_TYPE_MONSTER, 9, 3.5f);
  Unit(13, PERSON_TYPE_MONSTER, 3, 3);
  CGLSkillData_SwardSoul* skill = Skill(caster, skilltest::kAtTarget);
  struct Case {
    int targetTag;
    float centreX;
    std::vector<uint32_t> hit;
  };
  // The centre lies 0.6 beyond the target at 8, or beyond the caster at 2 when the tag is -1. Unit
  // 13 at 3 is 5.6 away from the first centre and 0.4 from the second, so the two cases hit
  // different units.
  for (const Case& c : {Case{11, 8.6f, {11, 12}}, Case{-1, 2.6f, {13}}}) {
    SCOPED_TRACE(c.targetTag);
    caster->SetTargetTag(c.targetTag);
    // Starts at a place that fits neither case, so the result shows that `GetSkillCentre` sets the
    // centre by itself.
    gx::GxPoint centre(0, 0);
    Engine().GetSkillCentre(caster, skill, centre);
    BattleUnitSkillCommonManager::UnitList targets;
    // Takes over the centre from the call before; over both calls together the shift of 0.6 may be
    // added only once.
    Engine().CollectAreaTargets(caster, skill, centre, targets);
    EXPECT_FLOAT_EQ(centre.x, c.centreX);
    EXPECT_FLOAT_EQ(centre.y, 3);
    EXPECT_EQ(SortedIds(targets), c.hit);
  }
}

TEST_F(SkillEngineStage, ANarrowSectorTakesWhatStandsInFrontOfTheCaster) {
  enginetest::CUnit* caster = Unit(10, PERSON_TYPE_PLAYER, 5, 3, {skilltest::kNarrow});
  Unit(11, PERSON_TYPE_MONSTER, 6, 3.9f);  // in front, 42 degrees off the facing
  Unit(12, PERSON_TYPE_MONSTER, 5, 3.9f);  // square to the facing
  Unit(13, PERSON_TYPE_MONSTER, 4, 3);     // behind
  gx::GxPoint centre = caster->GetMapPos();
  BattleUnitSkillCommonManager::UnitList targets;
  // Unlike the sector of 45 degrees, which leaves out a unit square to the facing, this one takes
  // unit 12 at 90 degrees and drops only unit 13 behind the caster.
  Engine().CollectAreaTargets(caster, Skill(caster, skilltest::kNarrow), centre, targets);
  EXPECT_EQ(SortedIds(targets), (std::vector<uint32_t>{11, 12}));
}
