/*
 * Checks unit moves that are driven by table rows: a relative rule fixes where the move starts and
 * ends, a curve rule fixes its segments and timing. SetUp loads the rows, StartPosControl joins a
 * rule with a curve, and UpdatePosControl advances the curve, places the unit and closes the
 * control when the time is used up. The rows have to be loaded before a control starts, because
 * the ids are looked up there. The last tests leave the unit out and call the curve and its value,
 * arc, ease and turn functions directly.
 */
#include "game/data/CFFuncTable.h"
#include "game/data/CGFuncTable.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CRuleRelativePosTable.h"
#include "game/scene/figures/SPosControl.h"
#include "game/scene/tests/UnitStage.h"

#include <cmath>

namespace {

// Motion rows (ids of their own; rows are kept for the program's life):
// component 9301 eases linearly from the origin to the end; functions 12
// and 30 use it. Curve 9201 has the segments (-1, 12, -1, 30) with the
// durations (0.2, 0.3, 0.5, 0.4); curve 9202 one segment of 0.5 s.
// Relative rules: 9401 from the unit to one unit ahead of its facing;
// 9402 the same, switched off; 9403 starts ahead of the unit towards the
// end, with start and end on the unit; 9404 follows the target person.
class BattleUnitPosControlTest : public UnitStage {
 protected:
  // The tables form a chain: a curve row names functions, and a function row names the component
  // that does the easing. An id of -1 leaves a slot empty.
  void SetUp() override {
    UnitStage::SetUp();
    LoadTable(GetGFuncTable(), "GFunc.txt", {Row(12, {{0, "9301"}, {1, "1"}, {2, "0"}})});
    // Functions 12 and 30 share one component, so the segments of a curve differ only in their
    // duration.
    LoadTable(GetFFuncTable(), "FFunc.txt",
              {Row(9, {{0, "12"}, {1, "0"}, {2, "0"}, {3, "9301"}, {4, "-1"}, {5, "-1"}, {6, "-1"}}),
               Row(9, {{0, "30"}, {1, "0"}, {2, "0"}, {3, "9301"}, {4, "-1"}, {5, "-1"}, {6, "-1"}})});
    // Columns 1 to 4 hold the function ids and columns 5 to 8 the duration of the slot at the same
    // position: slot 2 of curve 9201 pairs function 12 with 0.3 s.
    LoadTable(GetRuleFFuncTable(), "RuleFFunc.txt",
              {Row(9, {{0, "9201"}, {1, "-1"}, {2, "12"}, {3, "-1"}, {4, "30"}, {5, "0.2"}, {6, "0.3"}, {7, "0.5"},
                       {8, "0.4"}}),
               Row(9, {{0, "9202"}, {1, "12"}, {2, "-1"}, {3, "-1"}, {4, "-1"}, {5, "0.5"}})});
    LoadTable(GetRuleRelativePosTable(), "RuleRelativePos.txt",
              {Relative(9401, 0, -1, 0, 0, 1, 0, 0, 1), Relative(9402, 0, -1, 0, 0, 0, 0, 0, 1),
               Relative(9403, 0, 2, 0, -1, 1, 0, 0.5f, 0), Relative(9404, 0, -1, 1, -1, 1, 1, 0, 0)});
    MakeFigureScene();
  }
  // The end distance goes to column 10, not next to the start distance in column 7. The columns in
  // between are not set here.
  static std::string Relative(int id, int startMode, int startDir, int endMode, int endDir, int active, int follow,
                              float startDistance, float endDistance) {
    return Row(13, {{0, std::to_string(id)},
                    {1, std::to_string(startMode)},
                    {2, std::to_string(startDir)},
                    {3, std::to_string(endMode)},
                    {4, std::to_string(endDir)},
                    {5, std::to_string(active)},
                    {6, std::to_string(follow)},
                    {7, std::to_string(startDistance)},
                    {10, std::to_string(endDistance)}});
  }
};

}  // namespace

// Slots with -1 are skipped together with their durations, so the total is 0.3 + 0.4 = 0.7 s and
// not the 1.4 s of the whole row.
TEST_F(BattleUnitPosControlTest, ACurveRuleBuildsTheSegmentsItNames) {
  CTestUnit* unit = Unit();
  unit->StartPosControl(9401, 9201);
  const SPosControlMng& control = unit->GetPosControl();
  EXPECT_TRUE(control.IsOpen(0));
  EXPECT_FALSE(control.IsOpen(1));
  EXPECT_EQ(control.m_Curve.m_Segments.size(), 2u);
  EXPECT_FLOAT_EQ(control.m_fDuration, 0.7f);
}

TEST_F(BattleUnitPosControlTest, TheUnitMovesAlongTheCurveAndTheControlCloses) {
  CTestUnit* unit = Unit();  // at (2, 1), facing right
  unit->StartPosControl(9401, 9202);
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_Curve.m_tEnd.x, 3);
  // Half of the 0.5 s is used, so the unit is halfway from x 2 to 3, and the step reports the 0.5
  // it moved.
  unit->UpdatePosControl(0.25f);
  EXPECT_NEAR(unit->GetMapPos().x, 2.5f, 1e-5);
  EXPECT_NEAR(unit->GetPosControlStep().x, 0.5f, 1e-5);
  // While open, no other control starts and the big state rests.
  unit->StartPosControl(9403, 9202);
  // The rule id still names the first rule, which shows that the second start was ignored and not
  // queued or mixed in.
  EXPECT_EQ(unit->GetPosControl().m_Ids[SPosControlMng::kRuleId], 9401);
  // The time now totals 0.55 s, more than the curve lasts. The unit stops at the end, x 3, and is
  // not carried past it.
  unit->UpdatePosControl(0.3f);
  EXPECT_NEAR(unit->GetMapPos().x, 3.0f, 1e-5);
  EXPECT_FALSE(unit->GetPosControl().IsOpen(0));
}

TEST_F(BattleUnitPosControlTest, ControlsThatMayNotStartOrCloseAtTheirFirstStep) {
  CTestUnit* unit = Unit();
  // UINT32_MAX stands for no id; either one missing is enough to prevent the start.
  unit->StartPosControl(UINT32_MAX, 9202);
  unit->StartPosControl(9401, UINT32_MAX);
  // Each flag is removed before the next is set, so both are shown to block alone and neither is
  // left to block the starts below.
  for (int flag : {21, 22}) {
    unit->SetAttachStateFlag(flag);
    unit->StartPosControl(9401, 9202);
    unit->DelAttachStateFlag(flag);
  }
  EXPECT_FALSE(unit->GetPosControl().IsOpen(0));
  // Switched off: closed at its first step, never moving.
  unit->StartPosControl(9402, 9202);
  // The active column does not prevent the start. It takes effect in the update, so the control is
  // open for a moment although it never moves the unit.
  EXPECT_TRUE(unit->GetPosControl().IsOpen(0));
  unit->UpdatePosControl(0.5f);
  EXPECT_FALSE(unit->GetPosControl().IsOpen(0));
  EXPECT_FLOAT_EQ(unit->GetMapPos().x, 2);
  // Entering a fall clears an open control, keeping the aim point and the
  // target.
  unit->StartPosControl(9402, 9202);
  // Stops here if nothing opened, since a control that was closed all along would pass the check
  // after the fall.
  ASSERT_TRUE(unit->GetPosControl().IsOpen(0));
  unit->GetPosControl().m_tAimPoint = SPosVector{4, 0, 2};
  unit->SetPosControlId(SPosControlMng::kTargetTag, 77);
  unit->SetRoleBigState(BIG_STATE_KNOCKED);
  EXPECT_FALSE(unit->GetPosControl().IsOpen(0));
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_tAimPoint.x, 4);
  EXPECT_EQ(unit->GetPosControl().m_Ids[SPosControlMng::kTargetTag], 77);
}

// The start should lie 0.5 towards the end, but both points are on the unit and the direction has
// no length. The start then stays at (2, 1) and does not become an invalid number.
TEST_F(BattleUnitPosControlTest, AStartOffsetTowardsAnEndOnTheStartIsNoOffset) {
  CTestUnit* unit = Unit();
  unit->StartPosControl(9403, 9202);
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_Curve.m_tStart.x, 2);
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_Curve.m_tStart.y, 1);
}

TEST_F(BattleUnitPosControlTest, TheMoveFollowsItsTarget) {
  CTestUnit* unit = Unit();
  CTestUnit* target = OnMap(Unit(PERSON_TYPE_PLAYER, gx::GxPoint(4, 1)), 55);
  // The tag has to be set before the start, which already works out the end from the target's
  // place.
  unit->SetPosControlId(SPosControlMng::kTargetTag, 55);
  unit->StartPosControl(9404, 9202);
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_Curve.m_tEnd.x, 4);
  target->SetMapPos(gx::GxPoint(6, 1), false);
  // The end is taken from the target again during the update, so half the time gives 2 + (6 - 2) /
  // 2 = 4. With the end fixed at the start the unit would be at 3.
  unit->UpdatePosControl(0.25f);
  EXPECT_FLOAT_EQ(unit->GetPosControl().m_Curve.m_tEnd.x, 6);
  EXPECT_NEAR(unit->GetMapPos().x, 4.0f, 1e-5);  // halfway from 2 to 6
}

TEST_F(BattleUnitPosControlTest, AFrameSpanningTwoSegmentsCarriesIntoTheSecond) {
  SPosControl3 curve;
  curve.AddSegment(0.2f, 12);
  curve.AddSegment(0.4f, 30);
  curve.AddSegment(1.0f, 99999);  // unknown: nothing added
  ASSERT_EQ(curve.m_Segments.size(), 2u);
  curve.m_tEnd = SPosVector{4, 0, 0};
  // The second segment starts from the point the first one reached. That point is already the end,
  // so there is no distance left and the output stays at 4 while the time runs on.
  curve.Advance(0.3f);  // the first segment reaches 4; 0.1 s into the second
  EXPECT_EQ(curve.m_nCurrent, 1u);
  EXPECT_NEAR(curve.m_fSegmentTime, 0.1f, 1e-6);
  EXPECT_NEAR(curve.m_tOrigin.x, 4, 1e-5);
  EXPECT_NEAR(curve.m_tOutput.x, 4, 1e-5);
  // 0.1 s plus 1 s exceeds the 0.4 s of the second segment. With no segment left the output keeps
  // its last value and does not fall back to the origin.
  curve.Advance(1.0f);  // past the last: the output stays where it ended
  EXPECT_FALSE(curve.HasSegment());
  EXPECT_NEAR(curve.m_tOutput.x, 4, 1e-5);
}

// Kind 0 is a parabola: at t 2 it gives 2 * 4 + 3 * 2 + 1 = 15. Kinds 2 and 3 swing around d and
// return d alone from t 1 on. A kind that is not known gives 0.
TEST_F(BattleUnitPosControlTest, ValueArcAndEaseFunctions) {
  const float p[] = {2, 3, 1, 0.5f};  // a, b, c, d
  const struct {
    int kind;
    float t, value;
  } values[] = {{0, 2, 2 * 4 + 3 * 2 + 1},
                {1, 0.5f, 2 * std::sin(1.5f) + 1},
                {2, 0.5f, 2 * std::sin(0.5f * 3.1415927f / 2) * std::sin(1.5f) + 0.5f},
                {2, 1, 0.5f},
                {2, 3, 0.5f},
                {3, 0.5f, 2 * std::sin(0.5f * 3.1415927f / 2) * std::cos(1.5f) + 0.5f},
                {3, 1, 0.5f},
                {7, 1, 0}};
  for (const auto& v : values) EXPECT_NEAR(PosValueFunc(v.kind, p, v.t), v.value, 1e-5) << v.kind << " " << v.t;
  EXPECT_NEAR(PosArcFunc(0, 3, 1, 2), 3, 1e-5);
  EXPECT_NEAR(PosArcFunc(1, 3, 1, 2), 3, 1e-5);
  // A last argument of 0 has to give 0, a finite result.
  EXPECT_FLOAT_EQ(PosArcFunc(1, 3, 1, 0), 0);
  const SPosVector distance{2, 0, 0};
  // Values are taken at 1 s of 2 s over a distance of 2. Kinds 3 and 4 give 0.764 and 1.236, which
  // add up to the full distance, so they mirror each other around the middle.
  const struct {
    int kind;
    float atHalf;
  } eases[] = {{0, 1}, {1, 0.5f}, {2, 1.5f}, {3, 2 * (0.472f / 4 + 0.264f)}, {4, 2 * (-0.472f / 4 + 0.736f)}, {9, 0}};
  for (const auto& e : eases) {
    EXPECT_NEAR(PosEaseFunc(e.kind, distance, 1, 2).x, e.atHalf, 1e-5) << e.kind;
    // However a kind gets there, it has to arrive at the full distance when its time is up;
    // otherwise a unit would jump or stop short at the end of a segment.
    if (e.kind != 9) EXPECT_NEAR(PosEaseFunc(e.kind, distance, 2, 2).x, 2, 1e-5) << e.kind;
  }
  EXPECT_FLOAT_EQ(PosEaseFunc(0, distance, 1, 0).x, 0);
}

// The result is a direction of length 1, so (2, 0, 0) comes back as (1, 0, 0) even without a turn.
// A vector without length has no direction and stays zero.
TEST_F(BattleUnitPosControlTest, TurningADirection) {
  const float kHalfPi = 1.5707964f;
  const struct {
    SPosVector v;
    float angle1, angle2;
    SPosVector expected;
  } cases[] = {{{2, 0, 0}, 0, 0, {1, 0, 0}},
               {{1, 0, 0}, kHalfPi, 0, {0, 0, -1}},
               {{0, 0, 1}, kHalfPi, 0, {1, 0, 0}},
               {{1, 0, 0}, 0, kHalfPi, {0, -1, 0}},
               {{0, 0, 0}, kHalfPi, kHalfPi, {0, 0, 0}}};
  for (const auto& c : cases) {
    const SPosVector turned = PosTurnDirection(c.v, c.angle1, c.angle2);
    EXPECT_NEAR(turned.x, c.expected.x, 1e-5);
    EXPECT_NEAR(turned.h, c.expected.h, 1e-5);
    EXPECT_NEAR(turned.y, c.expected.y, 1e-5);
  }
}
