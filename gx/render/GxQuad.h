#pragma once

namespace gx {

// A colour of four bytes: red, green, blue, alpha.
struct _gxColor4B {
  unsigned char r;
  unsigned char g;
  unsigned char b;
  unsigned char a;
};

// The vertex of every textured quad (24 bytes): position, colour, texture
// coordinates.
struct gxQuadVertex {
  float x, y, z;
  _gxColor4B colour;
  float u, v;
};

// Four vertices: top-left, bottom-left, top-right, bottom-right.
struct gxQuad {
  gxQuadVertex tl;
  gxQuadVertex bl;
  gxQuadVertex tr;
  gxQuadVertex br;
};

static_assert(sizeof(gxQuadVertex) == 24 && sizeof(gxQuad) == 96, "the GL reads them as they are");

}  // namespace gx
