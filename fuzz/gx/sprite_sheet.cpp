// Sprite-sheet frames: every frame dictionary of a property list read by the
// sheet's format, and by each other format too.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>

#include "gx/base/GxDictionary.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/sprites/GxSpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gx::GxDictionary* sheet = gx::gxDictionaryFromPropertyList(data, size);
  if (!sheet) return 0;
  const int format = gx::gxSpriteSheetFormat(sheet);
  if (auto* frames = dynamic_cast<gx::GxDictionary*>(sheet->objectForKey("frames"))) {
    for (const gx::GxDictElement& element : *frames) {
      auto* frame = dynamic_cast<gx::GxDictionary*>(element.getObject());
      if (!frame) continue;
      gx::GxSpriteSheetFrame values;
      gx::gxSpriteSheetFrame(format, frame, 0.5f, &values);
      for (int other = 0; other <= 3; ++other) gx::gxSpriteSheetFrame(other, frame, 1.0f, &values);
    }
  }
  sheet->release();
  return 0;
}
