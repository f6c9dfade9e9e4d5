#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// The z-order of a figure on its layer: lower on the screen is drawn in
// front (−100 per point of height). Positions come from the server, so the
// value is held to the int range (and a position that is not a number gives 0).
inline int FigureZOrder(float screenY) {
  const double z = -100.0 * screenY;
  if (std::isnan(z)) return 0;
  return static_cast<int>(std::clamp(z, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
