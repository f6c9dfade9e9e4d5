// The five elements as a fighter's record carries them, for the line-up tests.
#pragma once

#include <cstdint>

namespace battletest {

enum : uint8_t { kNone = 0, kMetal = 1, kWood = 2, kWater = 3, kFire = 4, kEarth = 5 };

}  // namespace battletest
