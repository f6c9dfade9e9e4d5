/*
 * Computes 2-D affine transforms held as six floats, without shared state: results are returned by
 * value, except that CGAffineToGL fills the caller's array.
 */
#include "gx/base/GxAffineTransform.h"

#include <algorithm>

namespace gx {

GxAffineTransform GxAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return {a, b, c, d, tx, ty};
}

GxPoint GxPointApplyAffineTransform(const GxPoint& point, const GxAffineTransform& t) {
  // Summed in double, so rounding to float happens once at the end.
  const double x = static_cast<double>(t.a) * point.x + static_cast<double>(t.c) * point.y + t.tx;
  const double y = static_cast<double>(t.b) * point.x + static_cast<double>(t.d) * point.y + t.ty;
  return {static_cast<float>(x), static_cast<float>(y)};
}

GxRect GxRectApplyAffineTransform(const GxRect& rect, const GxAffineTransform& t) {
  const float left = rect.getMinX();
  const float right = rect.getMaxX();
  const float bottom = rect.getMinY();
  const float top = rect.getMaxY();
  const GxPoint corners[] = {
      GxPointApplyAffineTransform({left, bottom}, t), GxPointApplyAffineTransform({right, bottom}, t),
      GxPointApplyAffineTransform({left, top}, t), GxPointApplyAffineTransform({right, top}, t)};
  // Under a rotation or a negative scale another corner can be the extreme one: with x scaled by
  // -1, edges 0 and 10 become 0 and -10, so minX comes from the right edge.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const GxPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

GxAffineTransform GxAffineTransformTranslate(const GxAffineTransform& t, float tx, float ty) {
  // The shift passes through the linear part first: with a scale of 2, tx = 3 moves by 6.
  return {t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

GxAffineTransform GxAffineTransformConcat(const GxAffineTransform& t1,
                                          const GxAffineTransform& t2) {
  return {t1.a * t2.a + t1.b * t2.c,         t1.a * t2.b + t1.b * t2.d,
          t1.c * t2.a + t1.d * t2.c,         t1.c * t2.b + t1.d * t2.d,
          t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

GxAffineTransform GxAffineTransformInvert(const GxAffineTransform& t) {
  const float k = 1.0f / (t.a * t.d - t.b * t.c);
  // The new translation undoes the old one in inverted units: for a scale of 2 with tx = 6, k is
  // 1/4 and the result is 1/4 * (0 - 2 * 6) = -3.
  return {k * t.d, -k * t.b, -k * t.c, k * t.a, k * (t.c * t.ty - t.d * t.tx),
          k * (t.b * t.tx - t.a * t.ty)};
}

void CGAffineToGL(const GxAffineTransform& t, float* m) {
  // m needs room for 16 floats.
  std::fill(m, m + 16, 0.0f);
  m[0] = t.a;
  m[1] = t.b;
  m[4] = t.c;
  m[5] = t.d;
  m[12] = t.tx;
  m[13] = t.ty;
  m[10] = 1;
  m[15] = 1;
}

}  // namespace gx
