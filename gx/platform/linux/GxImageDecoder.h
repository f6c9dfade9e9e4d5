#pragma once

#include <cstddef>
#include <memory>

namespace gx {

// Largest width or height an image may have (beyond any GL texture limit).
constexpr int kGxMaxImageSide = 16384;

// A decoded picture: width × height pixels of 8-bit RGBA, top row first.
// Pictures with an alpha channel (or a transparent colour) are premultiplied;
// the others are opaque (alpha 255).
struct GxDecodedImage {
  unsigned width = 0;
  unsigned height = 0;
  bool hasAlpha = false;
  std::unique_ptr<unsigned char[]> pixels;
};

// Decodes PNG or JPEG data, told apart by their first bytes. False for any
// other data, damaged data, or a side above kGxMaxImageSide.
bool gxDecodeImage(const unsigned char* data, std::size_t length, GxDecodedImage* image);

// The decoders behind gxDecodeImage, for data already recognised.
bool gxDecodePng(const unsigned char* data, std::size_t length, GxDecodedImage* image);
bool gxDecodeJpeg(const unsigned char* data, std::size_t length, GxDecodedImage* image);

}  // namespace gx
