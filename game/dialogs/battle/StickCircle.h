#pragma once

#include "gx/base/GxGeometry.h"

// Where a stick's knob picture sits: at the stick's centre minus this offset.
const gx::GxPoint kStickKnobOffset(25, 25);
// The pause before the knob snaps exactly home once its spring-back ends.
constexpr float kStickSnapDelay = 0.01f;

// A point of a direction stick held inside the stick's circle: a point
// farther than the radius from the centre moves onto the circle along the
// same direction (radius × d / |d|, d the vector from the centre), in every
// direction, straight above and below included; the result is cut to whole
// numbers. A point within the circle is returned itself.
gx::GxPoint ClampToCircle(const gx::GxPoint& centre, float radius, const gx::GxPoint& point);
// The direction from the centre to a finger at the point, in radians from 0
// to 2π; false, the angle left as it was, for a point within 0.01 of the
// centre on both axes.
bool StickAngle(const gx::GxPoint& centre, const gx::GxPoint& point, float& angle);
