/*
 * Checks the geometry types, their text parsers, the point helpers and the affine transforms
 * against results worked out by hand. Parsed points and sizes are compared exactly, while finite
 * computed points go through a helper that allows 1e-5 per axis for rounding. Table-driven tests
 * run each row through one loop and print the row's input on failure. The transform cases rest on
 * x' = a*x + c*y + tx and y' = b*x + d*y + ty, with the six values given in the order a, b, c, d,
 * tx, ty.
 */
#include "gx/base/GxGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxPointFunctions.h"

namespace gx {
namespace {

void expectPoint(const GxPoint& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-5) << "x";
  EXPECT_NEAR(actual.y, y, 1e-5) << "y";
}

// The tolerance is absolute near zero: float epsilon is about 1.2e-7, so a difference of 1e-8
// passes and one of 1e-6 fails.
TEST(GxGeometry, EqualityToleratesLessThanOneFloatEpsilon) {
  EXPECT_TRUE(GxPoint(0, 5).equals(GxPoint(1e-8f, 5)));
  EXPECT_FALSE(GxPoint(0, 5).equals(GxPoint(1e-6f, 5)));
  // Floats near 3 lie about 2.4e-7 apart, so 3 + 1e-8f rounds back to exactly 3.
  EXPECT_TRUE(GxSize(2, 3).equals(GxSize(2, 3 + 1e-8f)));
  EXPECT_FALSE(GxRect(0, 0, 1, 1).equals(GxRect(0, 0, 1, 1.001f)));
}

// The rectangle spans x from 1 to 4 and y from 2 to 6, and all four corners count as inside,
// including those on the far edges.
TEST(GxGeometry, RectanglesOwnTheirEdges) {
  const GxRect rect(1, 2, 3, 4);
  for (const GxPoint& corner : {GxPoint(1, 2), GxPoint(4, 2), GxPoint(1, 6), GxPoint(4, 6)}) {
    EXPECT_TRUE(rect.containsPoint(corner)) << corner.x << "," << corner.y;
  }
  EXPECT_FALSE(rect.containsPoint(GxPoint(4.01f, 3)));
  EXPECT_FLOAT_EQ(rect.getMidX(), 2.5f);

  const struct {
    GxRect other;
    bool intersects;
  } cases[] = {
      {{4, 2, 1, 1}, true},     // shares the right edge
      {{1, 6, 3, 1}, true},     // shares the top edge
      {{4.5f, 2, 1, 1}, false}, // a gap to the right
      {{1, -3, 1, 4.5f}, false},// a gap below
      {{2, 3, 1, 1}, true},     // inside
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rect.intersectsRect(c.other), c.intersects) << c.other.origin.x << "," << c.other.origin.y;
    // The answer must not depend on which rectangle is asked.
    EXPECT_EQ(c.other.intersectsRect(rect), c.intersects);
  }
}

// Text around the braces is ignored and a number ends at the first character that doesn't fit, so
// "{7x,8}" gives 7 and 8. A missing half voids the whole pair: "{3.5,}" gives 0,0 and not 3.5,0.
// Refusal yields zeros, so a caller can't tell it from a real "{0,0}".
TEST(GxGeometry, ParsesPairsAndRefusesMalformedText) {
  const struct {
    const char* text;
    float x, y;
  } cases[] = {
      {"{3.5, 4}", 3.5f, 4},  {"  {-1,2e1} tail", -1, 20}, {"{ , }", 0, 0}, {"{7x,8}", 7, 8},
      {nullptr, 0, 0},        {"", 0, 0},                  {"{3.5}", 0, 0}, {"{3.5,}", 0, 0},
      {"{,4}", 0, 0},         {"3,4", 0, 0},               {"{1,2,3}", 0, 0}, {"{1,{2},3}", 0, 0},
      {"}1,2{", 0, 0},        {"{}", 0, 0},                {"{1,2", 0, 0},
  };
  for (const auto& c : cases) {
    const char* shown = c.text ? c.text : "(null)";
    const GxPoint point = GxPointFromString(c.text);
    EXPECT_EQ(point.x, c.x) << shown;
    EXPECT_EQ(point.y, c.y) << shown;
    const GxSize size = GxSizeFromString(c.text);
    EXPECT_EQ(size.width, c.x) << shown;
    EXPECT_EQ(size.height, c.y) << shown;
  }
}

// One bad half voids the whole rectangle, as does a missing comma between the pairs or a closing
// brace ahead of the first opening one. Refused text compares equal to a default rectangle.
TEST(GxGeometry, ParsesRectanglesAndRefusesMalformedText) {
  const struct {
    const char* text;
    GxRect rect;
  } cases[] = {
      {"{{1,2},{3,4}}", {1, 2, 3, 4}},
      {" {{ -1.5 ,2},{3, 4.25}} tail", {-1.5f, 2, 3, 4.25f}},
      {nullptr, {}},
      {"", {}},
      {"{1,2}", {}},
      {"{{1,2},{3}}", {}},
      {"{{1,2}{3,4}}", {}},
      {"{{1,2},{3,4}", {}},
      {"}}}{{1,2},{3,4}}", {}},
      {"{{1},{3,4}}", {}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(GxRectFromString(c.text).equals(c.rect)) << (c.text ? c.text : "(null)");
  }
}

TEST(GxPointFunctions, Clamp) {
  // The bounds may come in either order: 10 and 0 still mean the range from 0 to 10.
  EXPECT_EQ(clampf(5, 10, 0), 5);
  EXPECT_EQ(clampf(-1, 10, 0), 0);
  EXPECT_EQ(clampf(11, 0, 10), 10);
  expectPoint(gxpClamp({-5, 50}, {0, 0}, {10, 10}), 0, 10);
}

TEST(GxPointFunctions, LengthsAnglesAndRotation) {
  EXPECT_FLOAT_EQ(gxpLength({3, 4}), 5);
  EXPECT_FLOAT_EQ(gxpDistance({4, 6}, {1, 2}), 5);
  EXPECT_FLOAT_EQ(GxPoint(3, 4).getDistanceSq({0, 0}), 25);
  expectPoint(gxpNormalize({0, -2}), 0, -1);
  // The two normalizing functions differ on a zero vector: gxpNormalize gives a non-finite x,
  // while the member function falls back to (1, 0).
  EXPECT_FALSE(std::isfinite(gxpNormalize({0, 0}).x));
  expectPoint(GxPoint(0, 0).normalize(), 1, 0);
  EXPECT_FLOAT_EQ(gxpToAngle({0, 1}), static_cast<float>(M_PI / 2));
  expectPoint(gxpLerp({0, 10}, {10, 20}, 0.25f), 2.5f, 12.5f);
  // Relative to the pivot (1, 1) the point is (1, 0); a counterclockwise quarter turn makes it (0,
  // 1), and adding the pivot back gives (1, 2).
  expectPoint(gxpRotateByAngle({2, 1}, {1, 1}, static_cast<float>(M_PI / 2)), 1, 2);
}

TEST(GxPointFunctions, LineIntersection) {
  float s = -1, t = -1;
  // The diagonals cross at (1, 1), halfway along each, so both s and t are 0.5.
  EXPECT_TRUE(gxpLineIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, &s, &t));
  EXPECT_FLOAT_EQ(s, 0.5f);
  EXPECT_FLOAT_EQ(t, 0.5f);

  EXPECT_FALSE(gxpLineIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}, &s, &t));  // parallel
  // The spans 0 to 1 and 2 to 3 don't touch, yet the result is true: the test concerns endless
  // lines, not the segments between the points.
  EXPECT_TRUE(gxpLineIntersect({0, 0}, {1, 0}, {2, 0}, {3, 0}, &s, &t));   // same line

  // The marker value 42 shows that a line without length is refused before s or t is written.
  s = t = 42;
  EXPECT_FALSE(gxpLineIntersect({1, 1}, {1, 1}, {0, 2}, {2, 0}, &s, &t));  // A equals B
  EXPECT_EQ(s, 42);
  EXPECT_EQ(t, 42);
}

TEST(GxAffineTransform, ConcatAppliesTheFirstTransformFirst) {
  const GxAffineTransform scale = GxAffineTransformMake(2, 0, 0, 2, 0, 0);
  const GxAffineTransform shift = GxAffineTransformMake(1, 0, 0, 1, 10, 0);
  // Scaling first takes (1, 1) to (2, 2) and then to (12, 2); shifting first takes it to (11, 1)
  // and then to (22, 2).
  expectPoint(GxPointApplyAffineTransform({1, 1}, GxAffineTransformConcat(scale, shift)), 12, 2);
  expectPoint(GxPointApplyAffineTransform({1, 1}, GxAffineTransformConcat(shift, scale)), 22, 2);
  // Translate moves in the transform's own space, before it applies.
  expectPoint(GxPointApplyAffineTransform({0, 0}, GxAffineTransformTranslate(scale, 1, 3)), 2, 6);
}

TEST(GxAffineTransform, InvertUndoesTheTransform) {
  // The point (1.5, -4) moves to (17, 10), since -3 * -4 + 5 = 17 and 2 * 1.5 + 7 = 10. The
  // determinant is 6, so an inverse exists.
  const GxAffineTransform t = GxAffineTransformMake(0, 2, -3, 0, 5, 7);
  const GxPoint moved = GxPointApplyAffineTransform({1.5f, -4}, t);
  expectPoint(GxPointApplyAffineTransform(moved, GxAffineTransformInvert(t)), 1.5f, -4);
  // The determinant is 1 * 4 - 2 * 2 = 0. Inverting still returns a transform, but with non-finite
  // values, so callers have to rule this case out themselves.
  const GxAffineTransform degenerate = GxAffineTransformInvert(GxAffineTransformMake(1, 2, 2, 4, 0, 0));
  EXPECT_FALSE(std::isfinite(degenerate.a));
}

TEST(GxAffineTransform, RectangleBoundsTheTransformedCorners) {
  // A quarter turn maps (x, y) to (-y, x), so the 2 by 1 box covers x from -1 to 0 and y from 0 to
  // 2. The origin must be the new minimum corner, not the old origin transformed.
  const GxAffineTransform quarterTurn = GxAffineTransformMake(0, 1, -1, 0, 0, 0);
  EXPECT_TRUE(GxRectApplyAffineTransform({0, 0, 2, 1}, quarterTurn).equals({-1, 0, 1, 2}));
  const GxRect same = GxRectApplyAffineTransform({1, 2, 3, 4}, GxAffineTransformIdentity);
  EXPECT_TRUE(same.equals({1, 2, 3, 4}));
}

TEST(GxAffineTransform, GLMatrixIsColumnMajor) {
  float m[16];
  // Filling with 9 first exposes any element the conversion fails to write, zeros included.
  std::fill(m, m + 16, 9.0f);
  CGAffineToGL(GxAffineTransformMake(1, 2, 3, 4, 5, 6), m);
  const float expected[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m[i], expected[i]) << i;
  }
}

}  // namespace
}  // namespace gx
