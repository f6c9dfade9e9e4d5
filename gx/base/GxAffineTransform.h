#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {

// The 2-D affine transform | a b 0 |
//                          | c d 0 |
//                          | tx ty 1 | applied to row vectors:
// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct GxAffineTransform {
  float a, b, c, d;
  float tx, ty;
};

inline constexpr GxAffineTransform GxAffineTransformIdentity{1, 0, 0, 1, 0, 0};

GxAffineTransform GxAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
GxPoint GxPointApplyAffineTransform(const GxPoint& point, const GxAffineTransform& t);
// The smallest axis-aligned rectangle holding the four transformed corners.
GxRect GxRectApplyAffineTransform(const GxRect& rect, const GxAffineTransform& t);
// t preceded by a translation by (tx, ty).
GxAffineTransform GxAffineTransformTranslate(const GxAffineTransform& t, float tx, float ty);
// t1 applied first, then t2.
GxAffineTransform GxAffineTransformConcat(const GxAffineTransform& t1,
                                          const GxAffineTransform& t2);
// A degenerate transform (determinant 0) gives non-finite values.
GxAffineTransform GxAffineTransformInvert(const GxAffineTransform& t);
// Writes t as a column-major 4x4 GL matrix.
void CGAffineToGL(const GxAffineTransform& t, float* m);

}  // namespace gx
