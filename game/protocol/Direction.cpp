/*
 * Turns a yaw into a direction; yaw pi/2 gives about (1, 0).
 */
#include "game/protocol/Direction.h"

#include <cmath>
#include <numbers>

void GEG_CalcDirFromYaw(float& dx, float& dy, float yaw) {
  const float angle = std::numbers::pi_v<float> / 2 - yaw;
  dx = std::cos(angle);
  dy = std::sin(angle);
}
