/*
 * Checks the arithmetic on two-field time readings and the switch between the normal time source
 * and a manual one. A GxManualClock serves GxTime from its construction to the end of its scope,
 * so each clock here is a local object whose lifetime decides where readings come from.
 */
#include "gx/platform/GxTime.h"

#include <gtest/gtest.h>

using gx::GxManualClock;
using gx::GxTime;
using gx::GxTimeValue;

TEST(GxTime, ElapsedMillisecondsOfTwoReadings) {
  // 11.25 s less 10.5 s is 750 ms. The microseconds alone differ by -250000, so the seconds must
  // carry, and swapped readings keep the sign.
  const GxTimeValue start{10, 500000};
  const GxTimeValue end{11, 250000};
  EXPECT_DOUBLE_EQ(GxTime::elapsedMilliseconds(&start, &end), 750.0);
  EXPECT_DOUBLE_EQ(GxTime::elapsedMilliseconds(&end, &start), -750.0);
  EXPECT_EQ(GxTime::elapsedMilliseconds(nullptr, &end), 0.0);
  EXPECT_EQ(GxTime::elapsedMilliseconds(&start, nullptr), 0.0);
}

TEST(GxTime, NullReadingReturnsZero) { EXPECT_EQ(GxTime::getTimeOfDay(nullptr, nullptr), 0); }

TEST(GxTime, MonotonicReadingsNeverGoBack) {
  ASSERT_EQ(GxTime::manualClock(), nullptr);
  GxTimeValue first;
  GxTimeValue second;
  ASSERT_EQ(GxTime::getTimeOfDay(&first, nullptr), 0);
  ASSERT_EQ(GxTime::getTimeOfDay(&second, nullptr), 0);
  EXPECT_GE(GxTime::elapsedMilliseconds(&first, &second), 0.0);
  EXPECT_GE(second.microseconds, 0);
  EXPECT_LT(second.microseconds, 1000000);
}

TEST(GxTime, ManualClockStandsStillUntilAdvanced) {
  GxTimeValue before;
  GxTimeValue after;
  {
    GxManualClock clock;
    EXPECT_EQ(GxTime::manualClock(), &clock);
    GxTime::getTimeOfDay(&before, nullptr);
    GxTime::getTimeOfDay(&after, nullptr);
    EXPECT_EQ(GxTime::elapsedMilliseconds(&before, &after), 0.0);

    clock.advance(0.1);
    clock.advanceMicroseconds(-5);  // never backwards
    GxTime::getTimeOfDay(&after, nullptr);
    EXPECT_EQ(after.seconds - before.seconds, 0);
    EXPECT_EQ(after.microseconds - before.microseconds, 100000);

    // 0.1 s and 1.95 s make 2.05 s; the refused -5 leaves no trace in the total.
    clock.advance(1.95);
    GxTime::getTimeOfDay(&after, nullptr);
    EXPECT_DOUBLE_EQ(GxTime::elapsedMilliseconds(&before, &after), 2050.0);
  }
  EXPECT_EQ(GxTime::manualClock(), nullptr);
}

TEST(GxTime, ManualClockCanMoveByAStepOnEachReading) {
  GxManualClock clock;
  // A reading through GxTime returns the time and then moves it by 1500; asking the clock itself
  // moves nothing. The two readings give start and start + 1500, leaving the clock at start +
  // 3000.
  clock.advanceOnEachReading(1500);
  const std::int64_t start = clock.nowMicroseconds();
  EXPECT_EQ(GxTime::nowMicroseconds(), start);
  GxTimeValue reading;
  GxTime::getTimeOfDay(&reading, nullptr);
  EXPECT_EQ(static_cast<std::int64_t>(reading.seconds) * 1000000 + reading.microseconds, start + 1500);
  EXPECT_EQ(clock.nowMicroseconds(), start + 3000) << "advanced after each reading";
  clock.advanceOnEachReading(0);
  EXPECT_EQ(GxTime::nowMicroseconds(), start + 3000);
  EXPECT_EQ(GxTime::nowMicroseconds(), start + 3000);
}
