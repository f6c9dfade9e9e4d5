/*
 * Checks the x and y scale factors returned for a tween type and a progress value.
 */
#include "extensions/armature/GxTweenScaleFunction.h"

#include <gtest/gtest.h>

namespace gx::extension {
namespace {

struct PulseCase {
  int type;
  float percent;
  float x, y;
};

TEST(GxTweenScaleFunction, PulseByTypeAndProgress) {
  // Type 2 dips by 0.3 at the middle and by half of that a quarter of the way in: 1 - 0.15 = 0.85.
  // Unknown types and progress outside 0 to 1 leave the scale at 1.
  const PulseCase cases[] = {
      {2, 0.5f, 0.7f, 0.7f},  {2, 0.25f, 0.85f, 0.85f}, {2, 0.0f, 1, 1}, {2, 1.0f, 1, 1},
      {1, 0.5f, 0.7f, 1},     {3, 0.5f, 1, 0.7f},        {4, 0.5f, 0.5f, 1}, {5, 0.5f, 1, 0.5f},
      {6, 0.5f, 0.5f, 0.5f},  {9, 0.5f, 0.3f, 0.3f},     {11, 0.5f, 1, 0.15f},
      {13, 0.5f, 0, 1},       {15, 0.5f, 0, 0},          {0, 0.5f, 1, 1},
      {16, 0.5f, 1, 1},       {10000, 0.5f, 1, 1},       {2, -0.5f, 1, 1}, {2, 1.5f, 1, 1},
  };
  for (const PulseCase& c : cases) {
    GxTweenScale s = GxTweenScaleFunction::tweenTo(c.percent, c.type);
    EXPECT_NEAR(s.x, c.x, 1e-5) << "type " << c.type << " at " << c.percent;
    EXPECT_NEAR(s.y, c.y, 1e-5) << "type " << c.type << " at " << c.percent;
  }
}

}  // namespace
}  // namespace gx::extension
