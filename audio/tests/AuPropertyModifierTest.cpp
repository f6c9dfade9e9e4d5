/*
 * Checks AuFloatInterpolator against a table of curve types, ranges and times, each row carrying
 * its expected value.
 */
#include "audio/AuPropertyModifier.h"

#include <gtest/gtest.h>

using namespace gxaudio;

TEST(AuFloatInterpolator, FollowsItsCurve) {
  // The S-curve row at 0.25 matches 3t² - 2t³: 0.1875 - 0.03125 = 0.15625. The rising exponential
  // row at 0.5 matches 2^-5 - 0.001 = 0.03025.
  struct Case {
    int32_t type;
    float start, end, t, expected;
  } cases[] = {
      {kAuInterpolationLinear, 0, 1, 0.5f, 0.5f},
      {kAuInterpolationSCurve, 0, 1, 0.5f, 0.5f},
      {kAuInterpolationSCurve, 0, 1, 0.25f, 0.15625f},
      {kAuInterpolationExponential, 0, 1, 0.5f, 0.03025f},
      {kAuInterpolationExponential, 0, 1, 0.0f, 0.0f},
      {kAuInterpolationExponential, 1, 0, 0.5f, 1.0f - (1.0f - 0.03125f)},
      {kAuInterpolationLinear, 2, 4, 1.5f, 4.0f},  // from 1 on: the end value
      {7, 2, 4, 0.5f, 0.0f},                       // unknown curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " t " << c.t);
    EXPECT_NEAR(AuFloatInterpolator(c.type, c.start, c.end).interpolate(c.t), c.expected, 1e-6);
  }
}
