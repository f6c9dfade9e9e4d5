/*
 * Checks the geometry of progress shapes without a sprite or a screen. The functions fill a vector
 * with points in a unit square whose top is y = 1: a fan around the midpoint for radial shapes,
 * pairs of top and bottom points for bars. Each result is turned into text and compared with one
 * string, so order and number of points count too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gx/sprites/GxProgressGeometry.h"

namespace {

using gx::GxPoint;

std::string vertexText(const std::vector<GxPoint>& points) {
  std::string out;
  char buffer[48];
  for (const GxPoint& p : points) {
    // Three significant digits hide float rounding, so a computed 0.3000001 still prints as 0.3.
    std::snprintf(buffer, sizeof buffer, "(%.3g,%.3g)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    out += buffer;
  }
  return out;
}

struct RadialCase {
  const char* name;
  float percentage;
  GxPoint midpoint;
  bool reverse;
  const char* points;
};

class RadialPoints : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialPoints, FanFromTheMidpoint) {
  const RadialCase& c = GetParam();
  std::vector<GxPoint> points(9);  // whatever was there before goes
  gx::gxProgressRadialPoints(c.percentage, c.midpoint, c.reverse, points);
  EXPECT_EQ(vertexText(points), c.points);
}

// The sweep starts at the top. At 25 percent clockwise it passes the corner (1,1) and ends at
// (1,0.5). At 0 the start and end points coincide, which leaves three points.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, RadialPoints,
    testing::Values(
        RadialCase{"Empty", 0, {0.5f, 0.5f}, false, "(0.5,0.5)(0.5,1)(0.5,1)"},
        RadialCase{"Quarter", 25, {0.5f, 0.5f}, false, "(0.5,0.5)(0.5,1)(1,1)(1,0.5)"},
        RadialCase{"Half", 50, {0.5f, 0.5f}, false, "(0.5,0.5)(0.5,1)(1,1)(1,0)(0.5,0)"},
        RadialCase{"Full", 100, {0.5f, 0.5f}, false, "(0.5,0.5)(0.5,1)(1,1)(1,0)(0,0)(0,1)(0.5,1)"},
        RadialCase{
            "QuarterCounterClockwise", 25, {0.5f, 0.5f}, true, "(0.5,0.5)(0.5,1)(0,1)(0,0.5)"},
        RadialCase{
            "HalfAboutTheBottomEdge", 50, {0.5f, 0}, false, "(0.5,0)(0.5,1)(1,1)(1,0)(0.5,0)"}),
    [](const testing::TestParamInfo<RadialCase>& info) { return info.param.name; });

struct BarCase {
  const char* name;
  int type;
  float percentage;
  GxPoint midpoint;
  GxPoint rate;
  bool reverse;
  const char* points;
};

class BarPoints : public testing::TestWithParam<BarCase> {};

TEST_P(BarPoints, StripOverTheBar) {
  const BarCase& c = GetParam();
  std::vector<GxPoint> points(9);  // whatever was there before goes
  gx::gxProgressBarPoints(c.type, c.percentage, c.midpoint, c.rate, c.reverse, points);
  EXPECT_EQ(vertexText(points), c.points);
}

// A width of 0.3 centred on x = 0 would span -0.15 to 0.15, so it is moved to 0 to 0.3. A rate of
// 0 keeps that axis at full size. Reversed at 50 percent, the bar from 0.25 to 0.75 is left out
// and two strips of four points remain. An unknown type leaves the vector empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BarPoints,
    testing::Values(
        BarCase{
            "CentredShiftedInside", 1, 30, {0, 0.5f}, {1, 0}, false, "(0,1)(0,0)(0.3,1)(0.3,0)"},
        BarCase{"CentredBothAxes",
                1,
                50,
                {0.5f, 0.5f},
                {1, 1},
                false,
                "(0.25,0.75)(0.25,0.25)(0.75,0.75)(0.75,0.25)"},
        BarCase{"FromTheLeft", 2, 30, {0.5f, 0.5f}, {1, 0}, false, "(0,1)(0,0)(0.3,1)(0.3,0)"},
        BarCase{
            "LeftEdgeMovingRight", 3, 30, {0.5f, 0.5f}, {1, 0}, false, "(0.3,1)(0.3,0)(1,1)(1,0)"},
        BarCase{"ReversedShowsTheOutside",
                1,
                50,
                {0.5f, 0.5f},
                {1, 0},
                true,
                "(0,1)(0,0)(0.25,1)(0.25,0)(0.75,1)(0.75,0)(1,1)(1,0)"},
        BarCase{"UnknownType", 4, 30, {0.5f, 0.5f}, {1, 0}, false, ""}),
    [](const testing::TestParamInfo<BarCase>& info) { return info.param.name; });

}  // namespace
