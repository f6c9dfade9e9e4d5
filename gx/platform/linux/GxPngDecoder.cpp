#include <png.h>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {

// libpng's simplified reader: it reports errors by its result (no long jumps
// through our frames) and converts every PNG kind to 8-bit RGBA.
bool gxDecodePng(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, length)) return false;
  if (!gxImageSizeAllowed(png.width, png.height)) {
    png_image_free(&png);
    return false;
  }
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_RGBA;
  const std::size_t bytes = PNG_IMAGE_SIZE(png);
  std::unique_ptr<unsigned char[]> pixels(new unsigned char[bytes]);
  if (!png_image_finish_read(&png, nullptr, pixels.get(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  if (hasAlpha) {
    for (std::size_t i = 0; i < bytes; i += 4) {
      const unsigned alpha = pixels[i + 3];
      if (alpha == 255) continue;
      for (std::size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * alpha + 127) / 255;
    }
  }
  image->width = png.width;
  image->height = png.height;
  image->hasAlpha = hasAlpha;
  image->pixels = std::move(pixels);
  return true;
}

}  // namespace gx
