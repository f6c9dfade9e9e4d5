// Image bytes for GxImage. The first byte chooses the path: 0 encoded data
// (PNG, JPEG or anything else), 1 raw pixels whose width and height are the
// next two bytes.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>

#include "gx/platform/GxImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  if (size < 1 || size > (1u << 20)) return 0;
  auto* image = new gx::GxImage();
  bool made = false;
  if (data[0] == 1 && size >= 3) {
    made = image->initWithImageData(data + 3, static_cast<int>(size - 3), gx::kGxImageFormat_Raw,
                                    data[1], data[2], 8);
  } else if (data[0] == 0) {
    made = image->initWithImageData(data + 1, static_cast<int>(size - 1),
                                    gx::kGxImageFormat_Unknown, 0, 0, 8);
  }
  if (made) {
    // Every pixel byte must be there to read.
    const size_t bytes = static_cast<size_t>(image->getWidth()) * image->getHeight() * 4;
    if (bytes == 0 || !image->hasAlpha()) __builtin_trap();
    volatile unsigned sum = 0;
    for (size_t i = 0; i < bytes; ++i) sum = sum + image->getData()[i];
  }
  image->release();
  return 0;
}
