#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/render/GxDrawingPrimitives.h"

// A skill area shown for a moment while the hit-range overlay is on: a fan of
// the given radius and whole opening angle around the facing (0 mirrors it to
// the left), clipped across to the half width.
struct SShowHitRangeStruct {
  gx::GxPoint m_tOrigin{0, 0};  // map units
  float m_fRadius = 0;
  int m_nDir = 1;
  float m_fAngle = 0;  // radians
  float m_fHalfWidth = 0;
  gx::_gxColor4F m_tColor{0, 0, 1, 0.5f};
  float m_fTimeLeft = 0.1f;  // seconds
};
