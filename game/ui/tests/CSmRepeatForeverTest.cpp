/*
 * Steps a CSmRepeatForever by hand and reads the elapsed time of its inner action to see how
 * passes end, repeat, pause and restart. No action manager runs, so time advances only through the
 * step calls of each test.
 */
#include "game/ui/CSmRepeatForever.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/scene/GxNode.h"

#include <gtest/gtest.h>

namespace {

// A one-second pass repeated on a node, started as the action manager starts
// it (the first step after a start counts as time 0).
class RepeatForeverTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pNode = new gx::GxNode();
    m_pInner = gx::GxActionInterval::create(1.0f);
    m_pRepeat = CSmRepeatForever::create(m_pInner);
    // Keeps the action through the test, and TearDown gives this reference back. m_pInner is not
    // retained here and is only read while m_pRepeat lives.
    m_pRepeat->retain();
    m_pRepeat->startWithTarget(m_pNode);
    m_pRepeat->step(0.0f);
  }
  void TearDown() override {
    m_pRepeat->release();
    m_pNode->release();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }

  gx::GxNode* m_pNode = nullptr;
  gx::GxActionInterval* m_pInner = nullptr;
  CSmRepeatForever* m_pRepeat = nullptr;
};

// Two steps of 0.6 make 1.2, so the pass of 1.0 ends with 0.2 left over, which opens the next
// pass. The step of 0.1 then gives 0.3 and clears isDoneOnce, which holds only for the step that
// ended a pass.
TEST_F(RepeatForeverTest, ReportsTheStepThatEndsAPassAndCarriesTheOvershoot) {
  m_pRepeat->step(0.6f);
  EXPECT_FALSE(m_pRepeat->isDoneOnce());
  m_pRepeat->step(0.6f);
  EXPECT_TRUE(m_pRepeat->isDoneOnce());
  EXPECT_NEAR(m_pInner->getElapsed(), 0.2f, 1e-5);
  m_pRepeat->step(0.1f);
  EXPECT_FALSE(m_pRepeat->isDoneOnce());
  EXPECT_NEAR(m_pInner->getElapsed(), 0.3f, 1e-5);
  EXPECT_FALSE(m_pRepeat->isDone());
}

TEST_F(RepeatForeverTest, StandsStillWhileItsNodeIsHidden) {
  m_pRepeat->step(0.5f);
  m_pNode->setVisible(false);
  m_pRepeat->step(0.7f);
  EXPECT_NEAR(m_pInner->getElapsed(), 0.5f, 1e-5);
  EXPECT_FALSE(m_pRepeat->isDoneOnce());
  m_pNode->setVisible(true);
  m_pRepeat->step(0.25f);
  EXPECT_NEAR(m_pInner->getElapsed(), 0.75f, 1e-5);
}

TEST_F(RepeatForeverTest, ResetStartsThePassAgain) {
  m_pRepeat->step(0.6f);
  m_pRepeat->step(0.6f);
  ASSERT_TRUE(m_pRepeat->isDoneOnce());
  m_pRepeat->ResetAct();
  EXPECT_FALSE(m_pRepeat->isDoneOnce());
  m_pRepeat->step(0.4f);  // the first step of the new pass counts as 0
  EXPECT_NEAR(m_pInner->getElapsed(), 0.0f, 1e-5);
  m_pRepeat->step(0.4f);
  EXPECT_NEAR(m_pInner->getElapsed(), 0.4f, 1e-5);
}

// A plain TEST needs its own suite name, as googletest does not allow TEST and TEST_F in one
// suite.
TEST(CSmRepeatForever, NoInnerActionGivesNull) { EXPECT_EQ(CSmRepeatForever::create(nullptr), nullptr); }

}  // namespace
