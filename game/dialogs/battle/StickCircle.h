#pragma once

#include <array>

#include "gx/base/GxGeometry.h"

// Where a stick's knob picture sits: at the stick's centre minus this offset.
const gx::GxPoint kStickKnobOffset(25, 25);
// The pause before the knob snaps exactly home once its spring-back ends.
constexpr float kStickSnapDelay = 0.01f;

// A point in double precision.
struct SLinePoint {
  double x = 0;
  double y = 0;
};

// Where a line meets a circle: m_nCount (0 to 2) points of m_Points.
struct SLineCircleHits {
  int m_nCount = 0;
  std::array<SLinePoint, 2> m_Points{};
};

// The discriminant of the intersection of the line A·x + B·y + C = 0 with
// the circle of radius r about (a, b): negative when the line misses the
// circle (or is no line, A and B being 0), 0 when it touches it. For B ≠ 0
// that of the quadratic in x for y = m·x + n (m = −A/B, n = −C/B); for a
// horizontal (A = 0) or vertical (B = 0) line 4·(r² − t²), t the line's
// distance from the centre.
double LineCircleDiscriminant(double a, double b, double r, double A, double B, double C);
// The points where the line A·x + B·y + C = 0 meets the circle of radius r
// about (a, b): false when two of A, B and C are 0 (no line) or the line
// misses the circle; one point, the foot of the perpendicular from the
// centre, when it touches it; else two.
bool IntersectLineCircle(double a, double b, double r, double A, double B, double C, SLineCircleHits& hits);

// A whole-number point of a direction stick held inside the stick's circle:
// the line through the centre and the point meets the circle at two points
// (IntersectLineCircle); a point outside the rectangle they span moves to
// the one nearer to it, cut to whole numbers, and a point within stays. A
// point straight above or below the centre is held along the vertical line.
// False when the line meets no circle; a result of (0, 0) is the point itself.
bool ClampToCircle(const gx::GxPoint& centre, float radius, const gx::GxPoint& point, gx::GxPoint& clamped);
// The direction from the centre to a finger at the point, in radians from 0
// to 2π; false, the angle left as it was, for a point within 0.01 of the
// centre on both axes.
bool StickAngle(const gx::GxPoint& centre, const gx::GxPoint& point, float& angle);
