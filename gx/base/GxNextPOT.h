#pragma once

namespace gx {

// The smallest power of two at or above x (x >= 1).
constexpr unsigned int gxNextPOT(unsigned int x) {
  x -= 1;
  x |= x >> 1;
  x |= x >> 2;
  x |= x >> 4;
  x |= x >> 8;
  x |= x >> 16;
  return x + 1;
}

}  // namespace gx
