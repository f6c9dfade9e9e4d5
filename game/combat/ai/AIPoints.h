#pragma once

#include "gx/base/GxGeometry.h"

#include <cstddef>
#include <cstdint>

// The points units walk to or stand at, one per object id, shared by every
// automatic fighter so that two units do not pick the same spot.
void SetOccupiedPoint(uint32_t id, const gx::GxPoint& point);
void RemoveOccupiedPoint(uint32_t id);
void ClearOccupiedPoints();
// Whether any entry lies closer than 0.25 map units.
bool IsPointOccupied(const gx::GxPoint& point);
std::size_t CountOccupiedPoints();

// A random free point of the rectangle on the side of it that faces the
// position; false after five occupied draws.
bool PickFreePointInRect(const gx::GxRect& rect, const gx::GxPoint& from, gx::GxPoint& out);
// A random step of 1.2 to 1.6 in x and 0.2 to 1.2 in y from the position,
// towards the point with chance 0.8 + rate / 5 on each axis, kept inside the
// move rectangle; false after five occupied draws.
bool PickStepPoint(const gx::GxRect& moveRect, const gx::GxPoint& from, const gx::GxPoint& towards, float rate,
                   gx::GxPoint& out);

// The point kept inside the rectangle.
gx::GxPoint ClampToRect(const gx::GxRect& rect, gx::GxPoint point);
