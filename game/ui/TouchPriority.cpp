/*
 * Computes a node's touch weight by walking from the node up to the root, with saturating 64-bit
 * arithmetic, and squeezes the sum into an int.
 */
#include "game/ui/TouchPriority.h"

#include "gx/scene/GxNode.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int kChainLength = 10;
constexpr int64_t kExact = int64_t{1} << 30;

int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so b alone tells the direction.
  return b > 0 ? kMax : kMin;
}

int64_t SaturatedMultiply(int64_t a, int64_t b) {
  int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? kMin : kMax;
}

// Order-keeping map of a 64-bit weight into the priority range: values up to
// 2^30 stay as they are, larger ones grow logarithmically towards 2^31.
int Squeeze(int64_t weight) {
  if (weight >= -kExact && weight <= kExact) return static_cast<int>(weight);
  const double magnitude = std::fabs(static_cast<double>(weight));
  const double scale = static_cast<double>(kExact - 1) / (33.0 * std::log(2.0));  // 2^63 reaches 2^31 - 1
  const double squeezed = static_cast<double>(kExact) + std::floor(scale * std::log(magnitude / kExact));
  // fmin guards against rounding past the int limit. Since the result never goes below -(2^31 -
  // 1), callers can negate it. As an example, 2^40 becomes about 2^30 + 10/33 of 2^30.
  const int result = static_cast<int>(std::fmin(squeezed, std::numeric_limits<int>::max()));
  return weight < 0 ? -result : result;
}

}  // namespace

int GetTouchPriority(gx::GxNode* node) {
  int64_t sum = 0;
  int64_t weight = 1;
  int count = 0;
  for (gx::GxNode* at = node; at; at = at->getParent()) {
    sum = SaturatedAdd(sum, SaturatedMultiply(weight, at->getZOrder()));
    weight = SaturatedMultiply(weight, 10);
    ++count;
  }
  // Pads short chains: z-order 10 under a parent of 20 sums to 210, and eight more steps give
  // 21,000,000,000, which is then squeezed.
  for (; count < kChainLength; ++count) sum = SaturatedMultiply(sum, 10);
  return Squeeze(sum);
}
