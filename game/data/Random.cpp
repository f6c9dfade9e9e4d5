/*
 * Supplies random numbers from one replaceable source. RandInt and RandFloat each take exactly one
 * RandDraw, so a scripted source can predict which draw goes where.
 */
#include "game/data/Random.h"

#include <cstdlib>
#include <utility>

namespace {

RandSource& Source() {
  static RandSource source;
  return source;
}

}  // namespace

void SetRandSource(RandSource source) { Source() = std::move(source); }

int RandDraw() {
  const RandSource& source = Source();
  return source ? source() : std::rand();
}

int RandInt(int low, int high) {
  if (low > high) std::swap(low, high);
  const double span = static_cast<double>(high) - low + 1;
  // For 1 to 6 a draw of 1073741824 is half of 2^31, so 6 * 0.5 = 3 is added to 1, giving 4.
  const long long value = low + static_cast<long long>(span * RandDraw() / 2147483648.0);
  return value > high ? low : static_cast<int>(value);
}

float RandFloat(float a, float b) {
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  // As a float the largest draw rounds up to 2^31, so hi itself can be returned.
  return lo + (hi - lo) * static_cast<float>(RandDraw()) / 2147483648.0f;
}
