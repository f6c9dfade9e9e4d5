#pragma once

#include <cmath>
#include <limits>

namespace gx::extension {

// Truncates toward zero like a cast, but saturates at the int range and
// gives 0 for NaN: export values are outside input.
inline int gxTruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace gx::extension
