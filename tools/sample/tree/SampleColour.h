#pragma once

#include <cstdint>

namespace sample {

// A colour of the sample pictures, RGBA.
struct SColour {
  uint8_t r, g, b, a;
};

}  // namespace sample
