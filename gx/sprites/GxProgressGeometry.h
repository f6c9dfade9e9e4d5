#pragma once

#include <vector>

#include "gx/base/GxGeometry.h"

namespace gx {

// The kinds of progress timer.
enum {
  kGxProgressTimerTypeRadial = 0,       // a pie sweeping about the midpoint
  kGxProgressTimerTypeBar = 1,          // a bar about the midpoint
  kGxProgressTimerTypeBarFromLeft = 2,  // a bar growing from the left edge
  kGxProgressTimerTypeBarToRight = 3,   // a bar whose left edge moves right
};

// The points, in the sprite's unit square, that a progress timer draws at a
// percentage (0 to 100), written over points (whose room a timer keeps from
// one change to the next).

// A triangle fan: the midpoint, the top point (midpoint.x, 1), the corners the
// sweep has passed (clockwise from the top right, counter-clockwise when
// reversed) and the point where the sweep meets the edge.
void gxProgressRadialPoints(float percentage, const GxPoint& midpoint, bool reverse,
                            std::vector<GxPoint>& points);

// A bar of type 1 to 3: one triangle strip of 4 points covering the bar, or,
// reversed, two strips of 4 points (points 0-3 and 4-7) covering the square
// outside the bar. rate tells per axis how much the bar follows the
// percentage (1 fully, 0 not at all).
void gxProgressBarPoints(int type, float percentage, const GxPoint& midpoint, const GxPoint& rate,
                         bool reverse, std::vector<GxPoint>& points);

}  // namespace gx
