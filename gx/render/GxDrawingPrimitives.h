#pragma once

namespace gx {

class GxPoint;

// A colour of four floats from 0 to 1.
struct _gxColor4F {
  float r;
  float g;
  float b;
  float a;
};

// Fills the polygon through the points (a triangle fan) in one colour, with
// the current projection and model-view matrices.
void gxDrawSolidPoly(const GxPoint* points, unsigned count, _gxColor4F colour);

}  // namespace gx
