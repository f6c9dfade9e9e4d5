/*
 * Converts coordinates to 16-bit steps and back, saturating instead of wrapping.
 */
#include "game/net/MsgPos.h"

#include <cmath>

short PackMsgPosValue(float x) {
  if (std::isnan(x)) {
    return 0;
  }
  const double steps = std::round(static_cast<double>(x) * 20.0);
  // Clamped before the cast, which is undefined out of range: 2000.0 gives 40000, held to 32767.
  if (steps >= 32767.0) {
    return 32767;
  }
  if (steps <= -32768.0) {
    return -32768;
  }
  return static_cast<short>(steps);
}

float UnpackMsgPosValue(short v) { return v * 0.05f; }
