#include "game/dialogs/battle/StickCircle.h"

#include <cmath>

namespace {

constexpr float kCentreSlack = 0.01f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

bool StickAngle(const gx::GxPoint& centre, const gx::GxPoint& point, float& angle) {
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  if (std::fabs(dx) < kCentreSlack && std::fabs(dy) < kCentreSlack) return false;
  angle = std::atan2(dy, dx);
  if (angle < 0) angle += kTwoPi;
  return true;
}

gx::GxPoint ClampToCircle(const gx::GxPoint& centre, float radius, const gx::GxPoint& point) {
  const double dx = static_cast<double>(point.x) - centre.x;
  const double dy = static_cast<double>(point.y) - centre.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length <= radius) return point;
  const double scale = radius / length;
  return gx::GxPoint(static_cast<float>(std::trunc(centre.x + dx * scale)),
                     static_cast<float>(std::trunc(centre.y + dy * scale)));
}
