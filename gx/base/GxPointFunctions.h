#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {

float gxpLength(const GxPoint& v);
float gxpDistance(const GxPoint& a, const GxPoint& b);
// v scaled to length 1; the zero vector gives non-finite components.
GxPoint gxpNormalize(const GxPoint& v);
// The angle of v in radians, atan2(y, x).
float gxpToAngle(const GxPoint& v);
GxPoint gxpLerp(const GxPoint& a, const GxPoint& b, float alpha);
// value limited to [lo, hi]; lo and hi are swapped when lo > hi.
float clampf(float value, float lo, float hi);
GxPoint gxpClamp(const GxPoint& p, const GxPoint& lo, const GxPoint& hi);
// v rotated about pivot by angle radians.
GxPoint gxpRotateByAngle(const GxPoint& v, const GxPoint& pivot, float angle);
// Where lines A-B and C-D meet: at A + S·(B − A) and at C + T·(D − C). False
// for a degenerate line (S, T untouched) and for parallel lines; coinciding
// lines give true with S and T not divided by the determinant (it is 0).
bool gxpLineIntersect(const GxPoint& A, const GxPoint& B, const GxPoint& C, const GxPoint& D,
                      float* S, float* T);

}  // namespace gx
