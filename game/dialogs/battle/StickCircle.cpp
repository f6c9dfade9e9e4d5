#include "game/dialogs/battle/StickCircle.h"

#include <cmath>

gx::GxPoint ClampToCircle(const gx::GxPoint& centre, float radius, const gx::GxPoint& point) {
  const double dx = static_cast<double>(point.x) - centre.x;
  const double dy = static_cast<double>(point.y) - centre.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length <= radius) return point;
  const double scale = radius / length;
  return gx::GxPoint(static_cast<float>(std::trunc(centre.x + dx * scale)),
                     static_cast<float>(std::trunc(centre.y + dy * scale)));
}
