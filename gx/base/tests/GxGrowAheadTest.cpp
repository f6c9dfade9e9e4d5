#include "gx/base/GxGrowAhead.h"

#include <gtest/gtest.h>

#include <cstddef>

// One pool's life, step by step: what it holds and uses, and what it is then
// to make. A pool more than three quarters in use sets out to double and
// keeps on until it holds twice as many, however its use falls meanwhile; a
// peak within the three quarters it reached makes nothing.
TEST(GxGrowAheadTest, APoolMostlyInUseDoublesAndThenRestsUntilAPeakOutgrowsIt) {
  struct SStep {
    std::size_t inUse, held, missing;
  };
  const SStep steps[] = {
      {1, 1, 1},  // the first thing made: all of it in use
      {1, 2, 0},  {2, 2, 2},  {3, 3, 1},  // still mostly in use while it grows
      {2, 4, 0},  {3, 4, 0},  {4, 4, 4},
      {0, 5, 3},  // use gone: the goal stands
      {0, 8, 0},  {6, 8, 0},  {7, 8, 8},  {12, 16, 0}, {13, 16, 16},
  };
  gx::GxGrowAhead grow;
  for (const SStep& step : steps) {
    EXPECT_EQ(grow.missing(step.inUse, step.held), step.missing) << step.inUse << " of " << step.held;
  }
  // A pool that let everything go starts again from nothing.
  grow.reset();
  EXPECT_EQ(grow.missing(0, 0), 0u);
  EXPECT_EQ(grow.missing(1, 1), 1u);
}
