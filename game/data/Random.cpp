#include "game/data/Random.h"

#include <cstdlib>
#include <utility>

int RandInt(int low, int high) {
  if (low > high) std::swap(low, high);
  const double span = static_cast<double>(high) - low + 1;
  const long long value = low + static_cast<long long>(span * std::rand() / 2147483648.0);
  return value > high ? low : static_cast<int>(value);
}
