#include "extensions/armature/GxTweenScaleFunction.h"

#include <cmath>

namespace gx::extension {

namespace {

enum Axes { kX, kY, kBoth };

struct Pulse {
  float floor;
  Axes axes;
};

// Types 1 to 15 in groups of three with one floor each. In the first group
// type 2 scales both axes and type 3 only y.
constexpr Pulse kPulses[15] = {
    {0.7f, kX},  {0.7f, kBoth},  {0.7f, kY},     //
    {0.5f, kX},  {0.5f, kY},     {0.5f, kBoth},  //
    {0.3f, kX},  {0.3f, kY},     {0.3f, kBoth},  //
    {0.15f, kX}, {0.15f, kY},    {0.15f, kBoth}, //
    {0.0f, kX},  {0.0f, kY},     {0.0f, kBoth},
};

}  // namespace

GxTweenScale GxTweenScaleFunction::tweenTo(float percent, int type) {
  GxTweenScale s;
  if (percent <= 0 || percent >= 1 || type < 1 || type > 15) return s;
  // c runs 1 -> 0 -> 1 over the segment.
  float c = static_cast<float>((std::cos(6.2831853 * percent) + 1.0) / 2.0);
  const Pulse& p = kPulses[type - 1];
  float f = c * (1 - p.floor) + p.floor;
  if (p.axes != kY) s.x = f;
  if (p.axes != kX) s.y = f;
  return s;
}

}  // namespace gx::extension
