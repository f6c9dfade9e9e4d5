/*
 * Checks VelnorTimer against a clock that the tests move by hand. Apart from a direct fire(),
 * timers go off inside the main queue's pump, so Advance moves the clock first and then pumps
 * once. The queue is shared between tests, so each timer is kept in m_timers for TearDown to stop.
 */
#include "account_kit/VelnorTimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "account_kit/VelnorMainQueue.h"
#include "gx/platform/GxTime.h"

namespace {

class VelnorTimerTest : public testing::Test {
 protected:
  void TearDown() override {
    // The callbacks point at locals of a test body that has already ended, so the timers are
    // stopped before the last pump.
    for (auto& timer : m_timers) timer->invalidate();
    VelnorMainQueue::shared().pump();
  }
  void Advance(double seconds) {
    m_clock.advance(seconds);
    VelnorMainQueue::shared().pump();
  }
  std::shared_ptr<VelnorTimer> Start(double interval, bool repeats, int* fired) {
    m_timers.push_back(VelnorTimer::scheduledTimer(interval, repeats, [fired] { ++*fired; }));
    return m_timers.back();
  }

  gx::GxManualClock m_clock;
  std::vector<std::shared_ptr<VelnorTimer>> m_timers;
};

TEST_F(VelnorTimerTest, AOneShotTimerFiresOnceWhenItsTimeHasCome) {
  int fired = 0;
  auto timer = Start(2.0, false, &fired);
  Advance(1.999);
  EXPECT_EQ(fired, 0);
  Advance(0.001);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->isValid());
  Advance(5);
  EXPECT_EQ(fired, 1);
}

// A repeating timer that fell behind fires once and keeps its rhythm.
TEST_F(VelnorTimerTest, ARepeatingTimerKeepsItsRhythmUntilInvalidated) {
  int fired = 0;
  auto timer = Start(1.0, true, &fired);
  // Firing by hand does not move the schedule: the regular shots still come at 1.0 and 2.0, which
  // makes 3.
  timer->fire();
  EXPECT_EQ(fired, 1);
  Advance(1.0);
  Advance(1.0);
  EXPECT_EQ(fired, 3);
  // The clock goes from 2.0 to 5.5, past the shots due at 3, 4 and 5, and they come as one. The
  // next is due at 6.0, not 6.5, so another 0.5 brings the fifth.
  Advance(3.5);
  EXPECT_EQ(fired, 4);
  Advance(0.5);
  EXPECT_EQ(fired, 5);
  timer->invalidate();
  Advance(1.0);
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(VelnorMainQueue::shared().timerCount(), 0u);
}

// The main queue's work runs before the timers that are due in the same pump.
TEST_F(VelnorTimerTest, TimersFireAfterThePumpsWork) {
  std::vector<std::string> order;
  // The timer is made before the work is posted, so the order checked below does not come from the
  // order of creation.
  m_timers.push_back(VelnorTimer::scheduledTimer(0.5, false, [&] { order.push_back("timer"); }));
  VelnorMainQueue::shared().post([&] { order.push_back("work"); });
  Advance(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"work", "timer"}));
}

}  // namespace
