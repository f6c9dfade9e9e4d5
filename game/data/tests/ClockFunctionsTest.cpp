#include "game/data/ClockFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ClockFunctions, DayNumbersBecomeUnixSeconds) {
  const struct {
    double dayNumber;
    uint32_t seconds;
  } cases[] = {
      {25569.0, 0},                                  // 1970-01-01 00:00 at UTC+8 is before the epoch
      {25569.0 + 8.0 / 24, 0},                        // 1970-01-01 00:00 UTC
      {25569.5, 14400},                               // noon at UTC+8 is 04:00 UTC
      {25569.5 + 1.0 / 86400, 14401},
      {25569.5 + 1.4 / 86400, 14401},                 // rounds to the nearest second
      {25569.5 + 1.6 / 86400, 14402},
      {45000.25, 1678831200},                         // 2023-03-15 06:00 at UTC+8
      {0.0, 0},
      {1e12, std::numeric_limits<uint32_t>::max()},   // beyond 32 bits
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DayNumberToTime(c.dayNumber), c.seconds) << c.dayNumber;
}

TEST(ClockFunctions, UnixSecondsBecomeDayNumbers) {
  EXPECT_DOUBLE_EQ(TimeToDayNumber(0), 25569 + 28800.0 / 86400);
  EXPECT_DOUBLE_EQ(TimeToDayNumber(14400), 25569.5);
  EXPECT_DOUBLE_EQ(TimeToDayNumber(1678831200), 45000.25);
  // The UTC+8 shift wraps in 32 bits, as the stored dates always have.
  EXPECT_DOUBLE_EQ(TimeToDayNumber(4294967295u), 25569 + 28799.0 / 86400);
  for (uint32_t seconds : {0u, 86399u, 1700000000u}) {
    EXPECT_EQ(DayNumberToTime(TimeToDayNumber(seconds)), seconds) << seconds;
  }
}
