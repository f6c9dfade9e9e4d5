#pragma once

#include <string>
#include <vector>

#include "gx/base/GxGeometry.h"

namespace gx {

class GxDictionary;

// One frame of a sprite-sheet property list, in pixels.
struct GxSpriteSheetFrame {
  GxRect rect;
  bool rotated = false;
  GxPoint offset;  // of the trimmed rect's centre from the untrimmed picture's centre
  GxSize originalSize;
  std::vector<std::string> aliases;  // other names of the frame (format 3)
};

// The sheet's "format" in its "metadata"; 0 when there is none.
int gxSpriteSheetFormat(GxDictionary* sheet);

// Reads one frame dictionary of a sheet of the format (0 to 3). Formats 1 and 2
// hold points, multiplied by contentScale here; formats 0 and 3 hold pixels.
// False for any other format.
bool gxSpriteSheetFrame(int format, GxDictionary* frame, float contentScale,
                        GxSpriteSheetFrame* out);

}  // namespace gx
