/*
 * Works out the points of a partly shown sprite in a unit square with y pointing up. The radial
 * function turns a ray about the midpoint, finds the edge it meets and lists the corners passed on
 * the way. The bar function computes a rectangle from the type, shifts it into the square and
 * writes it, or its surroundings, as strips. Both overwrite the caller's vector and keep no state
 * between calls.
 */
#include "gx/sprites/GxProgressGeometry.h"

#include <cfloat>
#include <iterator>

#include "gx/base/GxPointFunctions.h"

namespace gx {

namespace {

// Corners of the unit square walked from an index: clockwise from the top
// right, or from the other end when reversed; (0, 0) past the fourth.
GxPoint corner(int index, bool reverse) {
  static constexpr GxPoint kClockwise[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  static constexpr GxPoint kReversed[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  if (index < 0 || index > 3) return GxPointZero;
  return reverse ? kReversed[index] : kClockwise[index];
}

}  // namespace

void gxProgressRadialPoints(float percentage, const GxPoint& midpoint, bool reverse,
                            std::vector<GxPoint>& points) {
  const float alpha = percentage / 100.0f;
  // Positive angles turn counter-clockwise, so the clockwise sweep uses the remainder: 25 % turns
  // by 270°, which ends 90° clockwise of the top.
  const float angle = 6.2831855f * (reverse ? alpha : 1.0f - alpha);
  const GxPoint top(midpoint.x, 1.0f);
  const GxPoint swept = gxpRotateByAngle(top, midpoint, angle);

  int index = 0;
  GxPoint hit = top;
  if (alpha == 1.0f) {
    // At 100 % the ray is back at the top, where an intersection test couldn't tell a full turn
    // from none, so the four corners are taken outright.
    index = 4;
  } else if (alpha != 0.0f) {
    float nearest = FLT_MAX;
    // i is also the number of corners passed before that edge. Clockwise at 25 % from the centre,
    // the ray meets the right edge at i = 1, giving midpoint, top, (1, 1) and (1, 0.5).
    for (int i = 0; i <= 4; ++i) {
      GxPoint from = corner(i % 4, reverse);
      GxPoint to = corner((i + 3) % 4, reverse);
      // The top edge is split at the midpoint: its right part comes first,
      // its left part last.
      if (i == 0) to = gxpLerp(from, to, 1.0f - midpoint.x);
      if (i == 4) from = gxpLerp(from, to, 1.0f - midpoint.x);
      float s = 0.0f;
      float t = 0.0f;
      if (!gxpLineIntersect(from, to, midpoint, swept, &s, &t)) continue;
      // The two top parts lie on one line, so s must tell which is hit; for the other edges the
      // nearest crossing ahead of the midpoint is enough.
      if ((i == 0 || i == 4) && (s < 0.0f || s > 1.0f)) continue;
      if (t >= 0.0f && t < nearest) {
        nearest = t;
        index = i;
      }
    }
    hit = midpoint + (swept - midpoint) * nearest;
  }

  points.assign({midpoint, top});
  for (int i = 0; i < index; ++i) points.push_back(corner(i, reverse));
  points.push_back(hit);
}

void gxProgressBarPoints(int type, float percentage, const GxPoint& midpoint, const GxPoint& rate,
                         bool reverse, std::vector<GxPoint>& points) {
  points.clear();
  const float alpha = percentage / 100.0f;
  GxPoint min;
  GxPoint max;
  switch (type) {
    case kGxProgressTimerTypeBar: {
      // At 40 % with rate 1 the half width is 0.2, so a midpoint of 0.5 spans 0.3 to 0.7; rate 0
      // gives a half of 0.5, the full side.
      const GxPoint half =
          GxPoint((1.0f - rate.x) + alpha * rate.x, (1.0f - rate.y) + alpha * rate.y) * 0.5f;
      min = midpoint - half;
      max = midpoint + half;
      break;
    }
    case kGxProgressTimerTypeBarFromLeft:
      max = GxPoint((1.0f - rate.x) + alpha * rate.x, 1.0f);
      break;
    case kGxProgressTimerTypeBarToRight:
      min = GxPoint(alpha * rate.x, 0.0f);
      max = GxPoint(1.0f, 1.0f);
      break;
    default:
      return;
  }
  // Keep the bar inside the square by shifting it, not by cutting it.
  for (float GxPoint::*axis : {&GxPoint::x, &GxPoint::y}) {
    // With midpoint 0 and width 0.4, the span -0.2 to 0.2 becomes 0 to 0.4.
    if (min.*axis < 0.0f) {
      max.*axis -= min.*axis;
      min.*axis = 0.0f;
    }
    if (max.*axis > 1.0f) {
      min.*axis -= max.*axis - 1.0f;
      max.*axis = 1.0f;
    }
  }
  const GxPoint bar[] = {{min.x, max.y}, {min.x, min.y}, {max.x, max.y}, {max.x, min.y}};
  if (!reverse) {
    points.assign(std::begin(bar), std::end(bar));
    return;
  }
  points.assign({{0, 1}, {0, 0}, bar[0], bar[1], bar[2], bar[3], {1, 1}, {1, 0}});
}

}  // namespace gx
