/*
 * Steps interval actions with chosen frame times and checks what comes out: a table covers the
 * property each action family drives, and separate tests cover zero durations, sequences, repeats,
 * copies and restarts. Tests on motion read the node after a step. Tests on order compare the
 * entries that recording actions write to a log, where a number is the normalised time given to
 * update. An action has to be started before it is stepped, and its first step counts as time 0
 * whatever frame time it is given.
 */
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/testing/ActionProbe.h"
#include "gx/testing/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace gx;
using gx::test::RecordingAction;
using gx::test::RecordingNode;

namespace {

class GxActionIntervalTest : public gx::test::SceneFixture {
 protected:
  RecordingNode* node() { return RecordingNode::create(&m_drawLog, "n"); }

  std::vector<std::string> m_drawLog;
  std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

class Caller : public GxObject {
 public:
  void call() { ++m_nCalls; }
  void callWith(GxNode* node) { m_pLastNode = node; }
  int m_nCalls = 0;
  GxNode* m_pLastNode = nullptr;
};

}  // namespace

// Each row starts an action on a fresh node, steps it with the given frame
// times (the first step counts as 0) and reads one property after each step.
TEST_F(GxActionIntervalTest, EveryFamilyFollowsItsFrameTimes) {
  using Make = std::function<GxFiniteTimeAction*()>;
  using Prepare = std::function<void(RecordingNode*)>;
  using Read = std::function<float(RecordingNode*)>;
  const Read x = [](RecordingNode* n) { return n->getPositionX(); };
  const Read y = [](RecordingNode* n) { return n->getPositionY(); };
  const Read rotation = [](RecordingNode* n) { return n->getRotation(); };
  // The stored opacity is whole: halfway through a fade 127.5 is read as 127, and a quarter into a
  // fade-out 191.25 as 191.
  const Read opacity = [](RecordingNode* n) { return float(n->getOpacity()); };
  const Prepare none = [](RecordingNode*) {};
  // Captured by value, because px and py are gone by the time a row's prepare runs.
  const auto at = [](float px, float py) {
    return Prepare([=](RecordingNode* n) { n->setPosition(px, py); });
  };
  // The rotate-to rows show how the way round is picked. From 350 to 10 the difference of -340
  // becomes +20, so the angle ends at 370 without wrapping; from -90 to 180 the 270 becomes -90;
  // and a start of 750 is first reduced to 30.
  const auto turned = [](float degrees) {
    return Prepare([=](RecordingNode* n) { n->setRotation(degrees); });
  };
  // At half time the control points weigh 3/8 each and the end 1/8. That gives x = 37.5 + 12.5 =
  // 50 and y = 37.5 + 37.5 = 75, hence 60 and 85 from a start at (10, 10). Bezier-by takes the
  // points relative to the start, bezier-to as absolute positions.
  _gxBezierConfig arch;
  arch.controlPoint1 = GxPoint(0, 100);
  arch.controlPoint2 = GxPoint(100, 100);
  arch.endPosition = GxPoint(100, 0);

  struct Row {
    const char* what;
    Make make;
    Prepare prepare;
    // The tint row packs two channels in one number, red plus 1000 times green: halfway both are
    // 127, which reads 127127, and at the end red 255 and green 0 read 255.
    Read read;
    // The sum may pass the duration: after its first step, move to gets 0.25 + 0.5 + 0.5 = 1.25
    // for a duration of 1 and stays at its goal of 100.
    std::vector<float> dts;
    std::vector<float> expected;
    bool done;
  } rows[] = {
      {"move to", [] { return GxMoveTo::create(1, GxPoint(100, 0)); }, none, x,
       {0.3f, 0.25f, 0.5f, 0.5f}, {0, 25, 75, 100}, true},
      {"move by", [] { return GxMoveBy::create(1, GxPoint(10, -20)); }, at(5, 5), y,
       {0, 0.5f, 0.5f}, {5, -5, -15}, true},
      {"move by reversed", [] { return GxMoveBy::create(2, GxPoint(10, 0))->reverse(); },
       at(5, 5), x, {0, 1, 1}, {5, 0, -5}, true},
      {"jump by, height", [] { return GxJumpBy::create(1, GxPoint(100, 0), 10, 2); }, none, y,
       {0, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 10, 0, 10, 0}, true},
      {"jump by, distance", [] { return GxJumpBy::create(1, GxPoint(100, 0), 10, 2); }, none, x,
       {0, 0.25f}, {0, 25}, false},
      {"jump to", [] { return GxJumpTo::create(1, GxPoint(50, 0), 20, 1); }, at(10, 0), y,
       {0, 0.5f, 0.5f}, {0, 20, 0}, true},
      {"bezier by, x", [=] { return GxBezierBy::create(1, arch); }, at(10, 10), x,
       {0, 0.5f, 0.5f}, {10, 60, 110}, true},
      {"bezier by, y", [=] { return GxBezierBy::create(1, arch); }, at(10, 10), y,
       {0, 0.5f, 0.5f}, {10, 85, 10}, true},
      {"bezier to", [=] { return GxBezierTo::create(1, arch); }, at(100, 0), y,
       {0, 0.5f, 0.5f}, {0, 75, 0}, true},
      {"bezier by reversed", [=] { return GxBezierBy::create(1, arch)->reverse(); }, at(100, 0),
       y, {0, 0.5f, 0.5f}, {0, 75, 0}, true},
      {"scale to", [] { return GxScaleTo::create(1, 3); }, none,
       [](RecordingNode* n) { return n->getScaleX(); }, {0, 0.5f, 0.5f}, {1, 2, 3}, true},
      {"scale to x and y", [] { return GxScaleTo::create(1, 2, 4); }, none,
       [](RecordingNode* n) { return n->getScaleY(); }, {0, 0.5f}, {1, 2.5f}, false},
      {"rotate to, short way forward", [] { return GxRotateTo::create(1, 10); }, turned(350),
       rotation, {0, 0.5f, 0.5f}, {350, 360, 370}, true},
      {"rotate to, short way back", [] { return GxRotateTo::create(1, 180); }, turned(-90),
       rotation, {0, 1}, {-90, -180}, true},
      {"rotate to, whole turns dropped", [] { return GxRotateTo::create(1, 0); }, turned(750),
       rotation, {0, 1}, {30, 0}, true},
      {"rotate by", [] { return GxRotateBy::create(1, 90); }, turned(10), rotation,
       {0, 0.5f, 0.5f}, {10, 55, 100}, true},
      {"rotate by reversed", [] { return GxRotateBy::create(1, 90)->reverse(); }, turned(10),
       rotation, {0, 1}, {10, -80}, true},
      {"fade in", [] { return GxFadeIn::create(1); }, none, opacity, {0, 0.5f, 0.5f},
       {0, 127, 255}, true},
      {"fade out", [] { return GxFadeOut::create(1); }, none, opacity, {0, 0.25f, 0.75f},
       {255, 191, 0}, true},
      {"fade in reversed", [] { return GxFadeIn::create(1)->reverse(); }, none, opacity,
       {0, 1}, {255, 0}, true},
      {"tint to", [] { return GxTintTo::create(1, 255, 0, 100); },
       [](RecordingNode* n) { n->setColor({0, 255, 100}); },
       [](RecordingNode* n) { return float(n->getColor().r + 1000 * n->getColor().g); },
       {0, 0.5f, 0.5f}, {255000, 127127, 255}, true},
      {"delay", [] { return GxDelayTime::create(1); }, at(3, 0), x, {0, 0.5f, 0.5f}, {3, 3, 3},
       true},
      {"sequence", [] {
         // The steps reach 0.5, 1.5 and 2.5 of 2 seconds, so the second one crosses from one move
         // into the other: 10 from the finished first, 5 from the second.
         return GxSequence::create(GxMoveBy::create(1, GxPoint(10, 0)),
                                   GxMoveBy::create(1, GxPoint(10, 0)), nullptr);
       },
       none, x, {0, 0.5f, 1, 1}, {0, 5, 15, 20}, true},
      {"repeat", [] { return GxRepeat::create(GxMoveBy::create(1, GxPoint(10, 0)), 3); }, none,
       x, {0, 0.5f, 1, 1, 0.25f, 0.25f}, {0, 5, 15, 25, 27.5f, 30}, true},
      {"repeat, ten passes", [] { return GxRepeat::create(GxMoveBy::create(1, GxPoint(1, 0)), 10); },
       none, x, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
      {"ease sine out", [] { return GxEaseSineOut::create(GxMoveTo::create(1, GxPoint(100, 0))); },
       none, x, {0, 0.5f, 0.5f}, {0, 70.7107f, 100}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RecordingNode* n = node();
    // Comes before the start, since the expected values count from the state the node has when the
    // action starts.
    row.prepare(n);
    GxFiniteTimeAction* action = row.make();
    action->startWithTarget(n);
    std::vector<float> seen;
    for (float dt : row.dts) {
      action->step(dt);
      seen.push_back(row.read(n));
    }
    ASSERT_EQ(seen.size(), row.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], row.expected[i], 1e-3f) << i;
    EXPECT_EQ(action->isDone(), row.done);
    action->stop();
  }
}

TEST_F(GxActionIntervalTest, ZeroDurationUpdatesWithZeroThenOne) {
  auto* action = RecordingAction::create(0, &m_log);
  action->startWithTarget(node());
  action->step(5);
  // Even with no duration and a frame time of 5, the first step only delivers 0; the second, of
  // 0.01, delivers 1 and finishes.
  EXPECT_FALSE(action->isDone());
  action->step(0.01f);
  EXPECT_TRUE(action->isDone());
  EXPECT_EQ(m_log, (Log{"start", "0.000", "1.000"}));
}

// With one second each, the split lies at half of the sequence's time. Stepping to 1.5 skips the
// split, so the first action is still given its 1 and stopped before the second starts, which then
// gets 0.5 with no 0 before it. Stepping to exactly 1 hands over in that same update, and the
// second begins with 0.
TEST_F(GxActionIntervalTest, SequenceFinishesTheFirstActionBeforeTheSecond) {
  struct Row {
    const char* what;
    float first, second;
    std::vector<float> dts;
    Log expected;
  } rows[] = {
      {"a frame jumps past the split", 1, 1, {0, 0.5f, 1},
       {"start", "0.000", "0.500", "1.000", "stop", "start", "0.500"}},
      {"ends exactly at the split", 1, 1, {0, 1, 1},
       {"start", "0.000", "1.000", "stop", "start", "0.000", "1.000"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    m_log.clear();
    GxFiniteTimeAction* sequence =
        GxSequence::create(RecordingAction::create(row.first, &m_log),
                           RecordingAction::create(row.second, &m_log), nullptr);
    sequence->startWithTarget(node());
    // Drops anything logged by starting the sequence. The expected logs still open with start,
    // because the first action is started by the first update and not by startWithTarget.
    m_log.clear();
    for (float dt : row.dts) sequence->step(dt);
    EXPECT_EQ(m_log, row.expected);
  }
}

TEST_F(GxActionIntervalTest, SequenceStartingWithAnInstantRunsItOnTheFirstUpdate) {
  RecordingNode* n = node();
  GxFiniteTimeAction* sequence =
      GxSequence::create(GxPlace::create(GxPoint(5, 5)), RecordingAction::create(1, &m_log), nullptr);
  sequence->startWithTarget(n);
  // The place has no duration, so the split is at 0 and one update at time 0 both places the node
  // and starts the second action.
  sequence->step(0);
  EXPECT_FLOAT_EQ(n->getPositionX(), 5);
  EXPECT_EQ(m_log, (Log{"start", "0.000"}));
}

TEST_F(GxActionIntervalTest, SequenceCreationEdgeCases) {
  auto* a = GxDelayTime::create(1);
  // A null first action ends the list at once: nothing is built, though an action follows.
  EXPECT_EQ(GxSequence::create(nullptr, a, nullptr), nullptr);
  EXPECT_EQ(GxSequence::create(a, nullptr), a);
  GxFiniteTimeAction* three =
      GxSequence::create(a, GxDelayTime::create(2), GxDelayTime::create(4), nullptr);
  EXPECT_FLOAT_EQ(three->getDuration(), 7);
  // A move-to has no reverse, so neither has a sequence holding one.
  EXPECT_EQ(GxSequence::create(a, GxMoveTo::create(1, GxPoint()), nullptr)->reverse(), nullptr);
}

TEST_F(GxActionIntervalTest, InstantLastInASequenceRunsOnTheFinishingUpdate) {
  auto* caller = new Caller();
  GxFiniteTimeAction* sequence =
      GxSequence::create(GxDelayTime::create(1),
                         GxCallFunc::create(caller, gxSelector(&Caller::call)), nullptr);
  sequence->startWithTarget(node());
  sequence->step(0);
  sequence->step(0.5f);
  // Half of the one-second delay is left; the callback has no duration and waits for time 1.
  EXPECT_EQ(caller->m_nCalls, 0);
  sequence->step(0.5f);
  EXPECT_EQ(caller->m_nCalls, 1);
  EXPECT_TRUE(sequence->isDone());
  sequence->step(0.5f);
  EXPECT_EQ(caller->m_nCalls, 1);
  caller->release();
}

TEST_F(GxActionIntervalTest, RepeatOfAnInstantRunsItOneTimeLessAtTheEnd) {
  auto* caller = new Caller();
  GxRepeat* repeat = GxRepeat::create(GxCallFunc::create(caller, gxSelector(&Caller::call)), 3);
  auto* copy = static_cast<GxRepeat*>(repeat->copy());
  auto* none = GxRepeat::create(GxCallFunc::create(caller, gxSelector(&Caller::call)), 0);
  for (GxRepeat* r : {repeat, copy, none}) {
    caller->m_nCalls = 0;
    r->startWithTarget(node());
    r->step(0);
    EXPECT_EQ(caller->m_nCalls, 0);
    r->step(0.1f);
    // Three passes of an instant make two calls, and a count of 0 makes none; the copy has to
    // carry the count to match the original.
    EXPECT_EQ(caller->m_nCalls, r == none ? 0 : 2);
    EXPECT_TRUE(r->isDone());
  }
  copy->release();
  caller->release();
}

TEST_F(GxActionIntervalTest, RepeatEndsEachPassWithOneAndCountsToTheEnd) {
  GxRepeat* repeat = GxRepeat::create(RecordingAction::create(1, &m_log), 2);
  repeat->startWithTarget(node());
  // A repeat starts its inner action inside startWithTarget, unlike a sequence, so this clears
  // away that first start.
  m_log.clear();
  for (float dt : {0.0f, 0.5f, 1.0f, 0.25f}) repeat->step(dt);
  EXPECT_FALSE(repeat->isDone());
  repeat->step(0.25f);
  EXPECT_TRUE(repeat->isDone());
  // The pass that a frame crosses into resumes at its own time (0.5 s into
  // the second second), not at a time squeezed by the repeat count.
  EXPECT_EQ(m_log, (Log{"0.000", "0.500", "1.000", "stop", "start", "0.500", "0.750", "1.000",
                        "stop"}));
}

TEST_F(GxActionIntervalTest, RepeatForeverCarriesTheOvershootIntoTheNextPass) {
  auto* inner = GxMoveBy::create(1, GxPoint(10, 0));
  GxRepeatForever* forever = GxRepeatForever::create(inner);
  forever->startWithTarget(node());
  std::vector<float> elapsed;
  for (int i = 0; i < 5; ++i) {
    forever->step(0.4f);
    // The first step counts as 0, so the inner times are 0, 0.4 and 0.8; the next would be 1.2,
    // which ends the pass and carries 0.2 over, and 0.6 follows.
    elapsed.push_back(inner->getElapsed());
  }
  const std::vector<float> expected{0, 0.4f, 0.8f, 0.2f, 0.6f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(elapsed[i], expected[i], 1e-5f);
  EXPECT_FALSE(forever->isDone());
  EXPECT_EQ(forever->getInnerAction(), inner);
  EXPECT_EQ(GxRepeatForever::create(nullptr), nullptr);
}

TEST_F(GxActionIntervalTest, AbsoluteMovesReachTheirPointWhenRunAgain) {
  _gxBezierConfig to;
  to.controlPoint1 = GxPoint(20, 40);
  to.controlPoint2 = GxPoint(40, 40);
  to.endPosition = GxPoint(50, 0);
  GxActionInterval* actions[] = {GxJumpTo::create(1, GxPoint(50, 0), 10, 1),
                                 GxBezierTo::create(1, to)};
  for (GxActionInterval* action : actions) {
    RecordingNode* n = node();
    // The second run starts 30 from the goal, not 40. An offset kept from the first run would end
    // at 60, so it has to be measured anew at each start.
    for (float startX : {10.0f, 20.0f}) {
      n->setPosition(startX, 0);
      action->startWithTarget(n);
      action->step(0);
      action->step(1);
      EXPECT_NEAR(n->getPositionX(), 50, 1e-4f);
      EXPECT_NEAR(n->getPositionY(), 0, 1e-4f);
    }
  }
}

TEST_F(GxActionIntervalTest, CopiesKeepTheirSettingsAndHaveNoTarget) {
  GxMoveBy* move = GxMoveBy::create(2, GxPoint(10, 0));
  move->setTag(9);
  // Started before copying, so that the original has a target which the copy must not take over.
  move->startWithTarget(node());
  auto* copy = static_cast<GxMoveBy*>(move->copy());
  EXPECT_EQ(copy->getTag(), 9);
  EXPECT_EQ(copy->getTarget(), nullptr);
  EXPECT_FLOAT_EQ(copy->getDuration(), 2);
  RecordingNode* other = node();
  copy->startWithTarget(other);
  copy->step(0);
  copy->step(2);
  EXPECT_FLOAT_EQ(other->getPositionX(), 10);
  copy->release();
}

TEST_F(GxActionIntervalTest, FadesAndTintsLeaveUncolouredNodesAlone) {
  // A plain node stands for targets without opacity or colour; the actions have to run to their
  // end on it all the same.
  GxNode* plain = GxNode::create();
  GxActionInterval* actions[] = {GxFadeIn::create(1), GxFadeOut::create(1),
                                 GxTintTo::create(1, 1, 2, 3)};
  for (GxActionInterval* action : actions) {
    action->startWithTarget(plain);
    action->step(0);
    action->step(1);
    EXPECT_TRUE(action->isDone());
  }
}
