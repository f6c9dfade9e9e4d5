/*
 * Plain float geometry on 2D points: lengths, angles, interpolation, clamping, rotation and line
 * intersection. The functions keep no state and build on one another: distance and normalizing go
 * through gxpLength, and point clamping applies clampf to each axis.
 */
#include "gx/base/GxPointFunctions.h"

#include <cmath>
#include <utility>

namespace gx {

float gxpLength(const GxPoint& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float gxpDistance(const GxPoint& a, const GxPoint& b) { return gxpLength(a - b); }

GxPoint gxpNormalize(const GxPoint& v) { return v * (1.0f / gxpLength(v)); }

float gxpToAngle(const GxPoint& v) { return std::atan2(v.y, v.x); }

GxPoint gxpLerp(const GxPoint& a, const GxPoint& b, float alpha) {
  // alpha is not limited: 0 gives a, 1 gives b, and 1.5 goes past b by half the distance.
  return a * (1.0f - alpha) + b * alpha;
}

float clampf(float value, float lo, float hi) {
  // Without the swap, clampf(5, 10, 0) would return 10, as 5 is below lo; swapped to 0 and 10, it
  // returns 5.
  if (lo > hi) {
    std::swap(lo, hi);
  }
  return value < lo ? lo : value > hi ? hi : value;
}

GxPoint gxpClamp(const GxPoint& p, const GxPoint& lo, const GxPoint& hi) {
  return {clampf(p.x, lo.x, hi.x), clampf(p.y, lo.y, hi.y)};
}

GxPoint gxpRotateByAngle(const GxPoint& v, const GxPoint& pivot, float angle) {
  // The rotation formula turns about the origin, so the pivot is taken off first and added back at
  // the end. A quarter turn of (2, 1) about (1, 1) turns the offset (1, 0) into (0, 1), giving (1,
  // 2) up to rounding.
  const GxPoint r = v - pivot;
  const float cosa = std::cos(angle);
  const float sina = std::sin(angle);
  return {r.x * cosa - r.y * sina + pivot.x, r.x * sina + r.y * cosa + pivot.y};
}

bool gxpLineIntersect(const GxPoint& A, const GxPoint& B, const GxPoint& C, const GxPoint& D,
                      float* S, float* T) {
  // With A equal to B, both denom and T would be 0, and the parallel branch below would answer
  // true for a line that has no direction.
  if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) {
    return false;
  }
  const GxPoint BA = B - A;
  const GxPoint DC = D - C;
  const GxPoint AC = A - C;
  const float denom = DC.y * BA.x - DC.x * BA.y;
  *S = DC.x * AC.y - DC.y * AC.x;
  *T = BA.x * AC.y - BA.y * AC.x;
  // Parallel lines leave S and T as bare cross products, which are 0 when the lines coincide. For
  // A(0,0), B(1,0), C(0,1), D(1,1) both are -1, so the result is false.
  if (denom == 0) {
    return *S == 0 || *T == 0;
  }
  *S /= denom;
  *T /= denom;
  return true;
}

}  // namespace gx
