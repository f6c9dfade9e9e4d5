// ".ppm" packed raw images.
#include "../FuzzFrame.h"
#include "gx/platform/GxPackedRawImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gx::GxPackedRawImage image;
  // The cast makes the product size_t arithmetic. A decoded 3 by 2 image must hold exactly 24
  // bytes, or the run traps.
  if (gx::gxDecodePackedRawImage(data, size, &image) &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
    __builtin_trap();
  return 0;
}
