/*
 * Checks the easing wrappers and the instant actions. For the curves, a probe put inside a wrapper
 * records the times it is handed, so a curve is read without a node or a clock. The other tests
 * start actions on a recording node and step them, then compare the log, the node's position or
 * the calls counted. Objects made with create are left to the autorelease pool, while those made
 * with new or copy are released or autoreleased by hand.
 */
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/testing/ActionProbe.h"
#include "gx/testing/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace gx;
using gx::test::RecordingAction;
using gx::test::RecordingNode;

namespace {

class GxActionEaseTest : public gx::test::SceneFixture {
 protected:
  // The times the wrapper hands its inner action at the given normalised times.
  std::vector<float> eased(const std::function<GxActionEase*(GxActionInterval*)>& wrap,
                           std::initializer_list<float> times) {
    std::vector<float> seen;
    auto* probe = new TimeProbe(&seen);
    probe->initWithDuration(1);
    GxActionEase* ease = wrap(probe);
    // The wrapper has to hold the probe by now, since the updates below still reach it through the
    // wrapper.
    probe->release();
    // Calling update directly skips start and step, so the values go in as normalised times and no
    // target is needed.
    for (float t : times) ease->update(t);
    return seen;
  }

  // Copies and reverses write to the same vector as the original, so the times still arrive when
  // the wrap under test returns a copied or reversed wrapper.
  class TimeProbe : public GxActionInterval {
   public:
    explicit TimeProbe(std::vector<float>* seen) : m_pSeen(seen) {}
    void update(float time) override { m_pSeen->push_back(time); }
    GxObject* copyWithZone(GxZone*) override {
      auto* copy = new TimeProbe(m_pSeen);
      copy->initWithDuration(m_fDuration);
      return copy;
    }
    GxFiniteTimeAction* reverse() override {
      auto* r = new TimeProbe(m_pSeen);
      r->initWithDuration(m_fDuration);
      return autoreleased(r);
    }

   private:
    std::vector<float>* m_pSeen;
  };
};

// Reports its own destruction through the caller's flag, which has to outlive it.
class Keeper : public GxObject {
 public:
  explicit Keeper(bool* destroyed) : m_pDestroyed(destroyed) {}
  ~Keeper() override { *m_pDestroyed = true; }
  void call() { ++m_nCalls; }
  void callWith(GxNode* node) { m_pNode = node; }
  int m_nCalls = 0;
  GxNode* m_pNode = nullptr;

 private:
  bool* m_pDestroyed;
};

}  // namespace

TEST_F(GxActionEaseTest, CurvesAtTheStartMiddleAndEnd) {
  using Wrap = std::function<GxActionEase*(GxActionInterval*)>;
  // The middle values are the curves worked out at 0.5: exponential in gives 2^-5 - 0.001 =
  // 0.03025, out gives 1 - 2^-5 = 0.96875, and the sines give 1 - cos(45°) and sin(45°).
  // Exponential in ends on 0.999 because of the same 0.001.
  struct Row {
    const char* what;
    Wrap wrap;
    std::vector<float> expected;  // at 0, 0.5, 1
  } rows[] = {
      {"plain", [](GxActionInterval* a) { return GxActionEase::create(a); }, {0, 0.5f, 1}},
      {"exponential in", [](GxActionInterval* a) { return GxEaseExponentialIn::create(a); },
       {0, 0.03025f, 0.999f}},
      {"exponential out", [](GxActionInterval* a) { return GxEaseExponentialOut::create(a); },
       {0, 0.96875f, 1}},
      {"sine in", [](GxActionInterval* a) { return GxEaseSineIn::create(a); },
       {0, 0.2928932f, 1}},
      {"sine out", [](GxActionInterval* a) { return GxEaseSineOut::create(a); },
       {0, 0.7071068f, 1}},
      {"elastic in", [](GxActionInterval* a) { return GxEaseElasticIn::create(a, 1.2f); },
       {0, -0.0270633f, 1}},
      {"elastic out", [](GxActionInterval* a) { return GxEaseElasticOut::create(a, 1.2f); },
       {0, 1.0270633f, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<float> seen = eased(row.wrap, {0, 0.5f, 1});
    ASSERT_EQ(seen.size(), 3u);
    // Compared exactly, so exponential in has to give a true 0 here and not the slightly negative
    // value its formula has near the start.
    EXPECT_EQ(seen[0], row.expected[0]);
    EXPECT_NEAR(seen[1], row.expected[1], 1e-5f);
    EXPECT_NEAR(seen[2], row.expected[2], 1e-6f);
  }
}

TEST_F(GxActionEaseTest, ExponentialInDipsBelowZeroJustAfterTheStart) {
  const auto seen = eased([](GxActionInterval* a) { return GxEaseExponentialIn::create(a); },
                          {1e-6f});
  // The time is not exactly 0, so the formula applies: 2^-10 - 0.001 = 0.0009766 - 0.001, about
  // -0.0000234.
  EXPECT_NEAR(seen[0], -0.0000234f, 1e-6f);
}

TEST_F(GxActionEaseTest, ElasticOutOvershootsAndSettlesOnOne) {
  const auto seen = eased([](GxActionInterval* a) { return GxEaseElasticOut::create(a, 1.2f); },
                          {0.2f, 0.5f, 0.8f, 1});
  EXPECT_GT(seen[1], 1.0f);
  EXPECT_EQ(seen[3], 1.0f);
}

TEST_F(GxActionEaseTest, ReversesAndCopiesKeepTheCurveFamily) {
  auto* move = GxMoveBy::create(2, GxPoint(10, 0));
  EXPECT_NE(dynamic_cast<GxEaseExponentialOut*>(GxEaseExponentialIn::create(move)->reverse()),
            nullptr);
  EXPECT_NE(dynamic_cast<GxEaseExponentialIn*>(GxEaseExponentialOut::create(move)->reverse()),
            nullptr);
  EXPECT_NE(dynamic_cast<GxEaseSineOut*>(GxEaseSineIn::create(move)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<GxEaseSineIn*>(GxEaseSineOut::create(move)->reverse()), nullptr);
  EXPECT_FLOAT_EQ(GxActionEase::create(move)->getDuration(), 2);
  EXPECT_EQ(GxActionEase::create(nullptr), nullptr);
  // The wrapper's reverse needs a reverse of its inner action, and a move-to has none.
  EXPECT_EQ(GxEaseSineIn::create(GxMoveTo::create(1, GxPoint()))->reverse(), nullptr);

  // The elastic reverse and copy carry the period: both give the other curve's
  // value at 0.5 for period 1.2.
  const auto reversed = eased(
      [](GxActionInterval* a) {
        return static_cast<GxActionEase*>(GxEaseElasticIn::create(a, 1.2f)->reverse());
      },
      {0.5f});
  EXPECT_NEAR(reversed[0], 1.0270633f, 1e-5f);
  const auto copied = eased(
      [](GxActionInterval* a) {
        auto* copy = static_cast<GxActionEase*>(GxEaseElasticOut::create(a, 1.2f)->copy());
        // copy gives an owned reference; the pool takes it over and keeps the wrapper alive while
        // eased still uses it.
        copy->autorelease();
        return copy;
      },
      {0.5f});
  EXPECT_NEAR(copied[0], 1.0270633f, 1e-5f);
}

TEST_F(GxActionEaseTest, WrapperStartsAndStopsItsInnerAction) {
  std::vector<std::string> log;
  RecordingNode* n = RecordingNode::create(&log, "n");
  GxActionEase* ease = GxEaseSineIn::create(RecordingAction::create(1, &log));
  ease->startWithTarget(n);
  ease->step(0);
  ease->step(1);
  ease->stop();
  // Sine in leaves 0 and 1 where they are, so the inner action logs both ends unchanged.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "0.000", "1.000", "stop"}));
  EXPECT_TRUE(ease->isDone());
}

TEST_F(GxActionEaseTest, InstantActionsActOnTheirFirstStep) {
  std::vector<std::string> log;
  RecordingNode* n = RecordingNode::create(&log, "n");
  GxPlace* place = GxPlace::create(GxPoint(7, 8));
  place->startWithTarget(n);
  // An instant counts as done before it has stepped, so isDone says nothing about whether it has
  // acted.
  EXPECT_TRUE(place->isDone());
  place->step(0);
  EXPECT_FLOAT_EQ(n->getPositionY(), 8);

  n->setPosition(0, 0);
  GxFiniteTimeAction* reversed = place->reverse();  // a copy
  reversed->startWithTarget(n);
  reversed->step(0);
  EXPECT_FLOAT_EQ(n->getPositionX(), 7);
}

TEST_F(GxActionEaseTest, ANodeCallbackReportsItsBaseClassTypeId) {
  GxCallFuncN* callN = GxCallFuncN::create(nullptr, nullptr);
  TypeInfo* info = callN;
  // The expected id is hashed from GxCallFunc's name, so the id does not tell the two callback
  // classes apart.
  EXPECT_EQ(info->getClassTypeInfo(), gxTypeNameHash(typeid(GxCallFunc).name()));
  EXPECT_EQ(info->getClassTypeInfo(), GxCallFuncN::create(nullptr, nullptr)->getClassTypeInfo());
}

TEST_F(GxActionEaseTest, CallbacksKeepTheirTargetAliveAndGetTheNode) {
  bool destroyed = false;
  auto* keeper = new Keeper(&destroyed);
  std::vector<std::string> log;
  RecordingNode* n = RecordingNode::create(&log, "n");
  GxCallFunc* call = GxCallFunc::create(keeper, gxSelector(&Keeper::call));
  GxCallFuncN* callN = GxCallFuncN::create(keeper, gxSelector(&Keeper::callWith));
  keeper->release();  // the callbacks hold it now
  EXPECT_FALSE(destroyed);

  auto* copy = static_cast<GxCallFunc*>(call->copy());
  for (GxCallFunc* c : {call, copy, static_cast<GxCallFunc*>(callN)}) {
    c->startWithTarget(n);
    c->step(0);
  }
  // call and its copy each called once; callN went to callWith instead, which leaves the count
  // alone.
  EXPECT_EQ(keeper->m_nCalls, 2);
  EXPECT_EQ(keeper->m_pNode, n);
  EXPECT_EQ(copy->getTarget(), n);
  copy->release();
  // Once copy is released, call and callN in the pool hold the last references to keeper, so
  // draining the pool destroys it.
  GxPoolManager::sharedPoolManager()->pop();
  EXPECT_TRUE(destroyed);
}
