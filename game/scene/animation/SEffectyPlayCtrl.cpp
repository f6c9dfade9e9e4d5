#include "game/scene/animation/SEffectyPlayCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// start + trunc(speed × t + ½ × acceleration × t²): the product speed × t in
// single precision, the rest in double precision.
int Advance(int32_t start, int32_t speed, int32_t acceleration, float t) {
  const double moved = static_cast<double>(static_cast<float>(speed) * t) +
                       0.5 * static_cast<double>(static_cast<float>(acceleration)) * t * t;
  const double position = static_cast<double>(start) + std::trunc(moved);
  if (std::isnan(position)) return start;
  return static_cast<int>(std::clamp(position, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

void SEffectyPlayCtrl::CalcCurrentSpeed(float t, int& x, int& y) const {
  x = Advance(m_nX, m_nSpeedX, m_nAccelerationX, t);
  y = Advance(m_nY, m_nSpeedY, m_nAccelerationY, t);
}
