#pragma once

#include <cstddef>
#include <memory>

namespace gx {

// Largest width or height an image may have (its size is kept in 16 bits),
// and the most pixel bytes one image may take (8192 × 8192 pixels).
constexpr int kGxMaxImageSide = 65535;
constexpr unsigned long kGxMaxImageBytes = 256ul << 20;

// Whether a picture of this size may be decoded.
constexpr bool gxImageSizeAllowed(unsigned long width, unsigned long height) {
  return width > 0 && height > 0 && width <= kGxMaxImageSide && height <= kGxMaxImageSide &&
         width * height * 4 <= kGxMaxImageBytes;
}

// A decoded picture: width × height pixels of 8-bit RGBA, top row first.
// Pictures with an alpha channel (or a transparent colour) are premultiplied;
// the others are opaque (alpha 255).
struct GxDecodedImage {
  unsigned width = 0;
  unsigned height = 0;
  bool hasAlpha = false;
  std::unique_ptr<unsigned char[]> pixels;
};

// Decodes PNG, JPEG or TIFF data, told apart by their first bytes. False for any
// other data, damaged data, or a size gxImageSizeAllowed refuses.
bool gxDecodeImage(const unsigned char* data, std::size_t length, GxDecodedImage* image);

// The decoders behind gxDecodeImage, for data already recognised.
bool gxDecodePng(const unsigned char* data, std::size_t length, GxDecodedImage* image);
bool gxDecodeJpeg(const unsigned char* data, std::size_t length, GxDecodedImage* image);
bool gxDecodeTiff(const unsigned char* data, std::size_t length, GxDecodedImage* image);

}  // namespace gx
