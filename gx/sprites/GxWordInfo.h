#pragma once

#include <string>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxQuad.h"

namespace gx {

// One coloured word of a marked-up label. The label fills the records; a
// sprite in sub-quad mode draws each record's rectangle of its texture in the
// record's colour.
struct WordInfo {
  unsigned start = 0;  // position counter of the word in the label's text
  _gxColor4B colour{255, 255, 255, 255};
  std::string text;
  int line = 1;         // counting from 1
  int indexInLine = 0;  // 0 for the first word of its line
  // The word's box in the sprite's texture rect, in points: origin at the
  // rect's bottom-left corner, y upwards.
  GxRect rect;
  unsigned char noAdvance = 0;
  int kind = 1;
};

}  // namespace gx
