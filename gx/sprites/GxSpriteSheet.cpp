/*
 * Decodes the frame entries of a sprite sheet, whose keys and units differ by format, into one
 * common structure in pixels. The format is read once per sheet and passed in with each frame, and
 * it alone selects the keys that are read.
 */
#include "gx/sprites/GxSpriteSheet.h"

#include <cstdlib>

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"

namespace gx {

namespace {

float floatOf(GxDictionary* dictionary, const char* key) {
  return dictionary->valueForKey(key)->floatValue();
}

const char* textForKey(GxDictionary* dictionary, const char* key) {
  return dictionary->valueForKey(key)->getCString();
}

GxRect scaledBy(const GxRect& rect, float factor) {
  return {rect.origin.x * factor, rect.origin.y * factor, rect.size.width * factor,
          rect.size.height * factor};
}

GxSize scaledBy(const GxSize& size, float factor) {
  return {size.width * factor, size.height * factor};
}

}  // namespace

int gxSpriteSheetFormat(GxDictionary* sheet) {
  // The cast also yields null when "metadata" is missing or is not a dictionary, and both cases
  // count as format 0.
  auto* metadata = dynamic_cast<GxDictionary*>(sheet->objectForKey("metadata"));
  return metadata ? metadata->valueForKey("format")->intValue() : 0;
}

// The output is reset before anything is read, so a reused structure keeps no aliases or rotation
// from an earlier frame, and holds defaults when the answer is false.
bool gxSpriteSheetFrame(int format, GxDictionary* frame, float contentScale,
                        GxSpriteSheetFrame* out) {
  *out = GxSpriteSheetFrame();
  switch (format) {
    case 0:
      out->rect = GxRect(floatOf(frame, "x"), floatOf(frame, "y"), floatOf(frame, "width"),
                         floatOf(frame, "height"));
      out->offset = GxPoint(floatOf(frame, "offsetX"), floatOf(frame, "offsetY"));
      // The sizes are read as whole numbers and lose their sign: -64 becomes 64.
      out->originalSize =
          GxSize(static_cast<float>(std::abs(frame->valueForKey("originalWidth")->intValue())),
                 static_cast<float>(std::abs(frame->valueForKey("originalHeight")->intValue())));
      return true;
    case 1:
    case 2:
      // With a contentScale of 2, a frame at (10, 20) sized 30 by 40 becomes (20, 40) sized 60 by
      // 80.
      out->rect = scaledBy(GxRectFromString(textForKey(frame, "frame")), contentScale);
      out->offset = GxPointFromString(textForKey(frame, "offset")) * contentScale;
      out->originalSize = scaledBy(GxSizeFromString(textForKey(frame, "sourceSize")), contentScale);
      // Format 1 is never rotated, even if the entry has a "rotated" key.
      out->rotated = format == 2 && frame->valueForKey("rotated")->boolValue();
      return true;
    case 3: {
      const GxSize size = GxSizeFromString(textForKey(frame, "spriteSize"));
      const GxRect textureRect = GxRectFromString(textForKey(frame, "textureRect"));
      // Only the origin comes from "textureRect"; the size is that of "spriteSize".
      out->rect = GxRect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
      out->rotated = frame->valueForKey("textureRotated")->boolValue();
      out->offset = GxPointFromString(textForKey(frame, "spriteOffset"));
      out->originalSize = GxSizeFromString(textForKey(frame, "spriteSourceSize"));
      // Aliases are optional, and list items that are not strings are passed over.
      if (auto* aliases = dynamic_cast<GxArray*>(frame->objectForKey("aliases"))) {
        for (GxObject* alias : *aliases) {
          if (auto* name = dynamic_cast<GxString*>(alias))
            out->aliases.push_back(name->getCString());
        }
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace gx
