#pragma once

namespace gx {

// A colour of three bytes: red, green, blue.
struct _gxColor3B {
  unsigned char r;
  unsigned char g;
  unsigned char b;
};

}  // namespace gx
