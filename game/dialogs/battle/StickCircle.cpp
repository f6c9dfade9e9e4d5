/*
 * Intersects lines with circles in double precision and uses the result to hold a stick's point
 * within its circle. ClampToCircle turns centre and point into line coefficients,
 * IntersectLineCircle takes the number of hits from the sign of LineCircleDiscriminant and
 * computes them, and the clamp then chooses between point and hits. StickAngle works separately,
 * from the offset alone. No state is kept between calls.
 */
#include "game/dialogs/battle/StickCircle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kCentreSlack = 0.01f;
constexpr float kTwoPi = 6.2831855f;

bool IsNoLine(double A, double B, double C) {
  return (A == 0 && B == 0) || (A == 0 && C == 0) || (B == 0 && C == 0);
}

// Both points, or the one twice, from a discriminant that is not negative.
void TakeHits(double discriminant, const SLinePoint& first, const SLinePoint& second, SLineCircleHits& hits) {
  // Both array entries are filled even for a touching line, where the two points coincide.
  hits.m_nCount = discriminant == 0 ? 1 : 2;
  hits.m_Points = {first, second};
}

// Each coordinate is cut toward zero before subtracting, so 3.9 and 1.2 lie 2 apart and add 4.
int64_t WholeSquaredDistance(const gx::GxPoint& point, double x, double y) {
  const auto dx = static_cast<int64_t>(point.x) - static_cast<int64_t>(std::trunc(x));
  const auto dy = static_cast<int64_t>(point.y) - static_cast<int64_t>(std::trunc(y));
  return dx * dx + dy * dy;
}

}  // namespace

double LineCircleDiscriminant(double a, double b, double r, double A, double B, double C) {
  if (A == 0 && B == 0) return -1;  // no line
  if (A == 0 || B == 0) {
    // The factor 4 matches the quadratic's scale: with r = 5 and t = 3 this gives 64, whose root
    // halved is the half chord, 4.
    const double t = A == 0 ? std::fabs(-C / B - b) : std::fabs(-C / A - a);
    return 4 * (r * r - t * t);
  }
  const double m = -A / B;
  const double n = -C / B;
  const double linear = -2 * (a - n * m + m * b);
  return linear * linear - 4 * (m * m + 1) * (n * n + a * a + b * b - 2 * n * b - r * r);
}

bool IntersectLineCircle(double a, double b, double r, double A, double B, double C, SLineCircleHits& hits) {
  // Cleared first, so a failed call leaves a count of 0.
  hits = SLineCircleHits();
  if (IsNoLine(A, B, C)) return false;
  const double discriminant = LineCircleDiscriminant(a, b, r, A, B, C);
  if (discriminant < 0) return false;
  const double half = std::sqrt(discriminant) / 2;
  if (A == 0) {
    const double y = -C / B;
    TakeHits(discriminant, {a + half, y}, {a - half, y}, hits);
  } else if (B == 0) {
    const double x = -C / A;
    TakeHits(discriminant, {x, b + half}, {x, b - half}, hits);
  } else {
    const double m = -A / B;
    const double n = -C / B;
    const double twice = 2 * (m * m + 1);
    // This is the quadratic's linear coefficient negated, the -b of the root formula.
    const double middle = 2 * (a - n * m + m * b);
    const double x1 = (middle + std::sqrt(discriminant)) / twice;
    const double x2 = (middle - std::sqrt(discriminant)) / twice;
    TakeHits(discriminant, {x1, m * x1 + n}, {x2, m * x2 + n}, hits);
  }
  return true;
}

bool StickAngle(const gx::GxPoint& centre, const gx::GxPoint& point, float& angle) {
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  if (std::fabs(dx) < kCentreSlack && std::fabs(dy) < kCentreSlack) return false;
  angle = std::atan2(dy, dx);
  // atan2 yields negative angles below the centre: an offset of (0, -1) gives -π/2, which becomes
  // 3π/2.
  if (angle < 0) angle += kTwoPi;
  return true;
}

bool ClampToCircle(const gx::GxPoint& centre, float radius, const gx::GxPoint& point, gx::GxPoint& clamped) {
  // The line through the centre and the point: k·x − y + (y − k·x) = 0, or
  // x − centre x = 0 straight above or below the centre, where k is infinite.
  double A = 1;
  double B = 0;
  double C = -static_cast<double>(centre.x);
  if (point.x != centre.x) {
    const double k = (static_cast<double>(point.y) - centre.y) / (static_cast<double>(point.x) - centre.x);
    A = k;
    B = -1;
    C = point.y - k * point.x;
  }
  SLineCircleHits hits;
  if (!IntersectLineCircle(centre.x, centre.y, radius, A, B, C, hits)) return false;
  const SLinePoint& p1 = hits.m_Points[0];
  // Success means a count of 1 or 2, so the index is valid; with one hit, p2 is p1.
  const SLinePoint& p2 = hits.m_Points[hits.m_nCount - 1];
  const double x1 = std::trunc(p1.x);
  const double x2 = std::trunc(p2.x);
  const double y1 = std::trunc(p1.y);
  const double y2 = std::trunc(p2.y);
  const double left = std::min(x1, x2);
  const double right = std::max(x1, x2);
  const double bottom = std::min(y1, y2);
  const double top = std::max(y1, y2);
  clamped = point;
  // With centre (100, 100), radius 50 and point (200, 100), the hits are (150, 100) and (50, 100);
  // 200 exceeds 150, so the point moves to (150, 100). Equal distances choose p2.
  if (point.x < left || point.x > right || point.y < bottom || point.y > top) {
    const SLinePoint& nearer =
        WholeSquaredDistance(point, p1.x, p1.y) < WholeSquaredDistance(point, p2.x, p2.y) ? p1 : p2;
    clamped = gx::GxPoint(static_cast<float>(std::trunc(nearer.x)), static_cast<float>(std::trunc(nearer.y)));
  }
  if (clamped.x == 0 && clamped.y == 0) clamped = point;
  return true;
}
