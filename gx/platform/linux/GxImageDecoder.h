#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace gx {

// The most pixel bytes one image may take (8192 × 8192 pixels).
constexpr unsigned long kGxMaxImageBytes = 256ul << 20;

// The largest width or height a picture may have: a larger one could never
// become a texture. GL's maximum texture size once the GL configuration has
// read it, 4096 until then; never above 65535 (sizes are kept in 16 bits).
unsigned gxMaxImageSide();
void gxSetMaxImageSide(unsigned side);

// Whether a picture of this size may be decoded: read from the header and
// checked before any pixel is.
bool gxImageSizeAllowed(unsigned long width, unsigned long height);
// The reason a size is refused, for the log line.
std::string gxImageSizeRefusal(unsigned long width, unsigned long height);

// A decoded picture: width × height pixels of 8-bit RGBA, top row first.
// Pictures with an alpha channel (or a transparent colour) are premultiplied;
// the others are opaque (alpha 255). After a failure, refusal says why.
struct GxDecodedImage {
  unsigned width = 0;
  unsigned height = 0;
  bool hasAlpha = false;
  std::unique_ptr<unsigned char[]> pixels;
  std::string refusal;
};

// gxImageSizeAllowed for a size read from a header; a refused size leaves its
// reason in image->refusal. Out of line, so decoders that long-jump on errors
// make no string of their own.
bool gxCheckImageSize(unsigned long width, unsigned long height, GxDecodedImage* image);

// Decodes PNG, JPEG or TIFF data, told apart by their first bytes. False for any
// other data, damaged data, or a size gxImageSizeAllowed refuses.
bool gxDecodeImage(const unsigned char* data, std::size_t length, GxDecodedImage* image);

// The decoders behind gxDecodeImage, for data already recognised.
bool gxDecodePng(const unsigned char* data, std::size_t length, GxDecodedImage* image);
bool gxDecodeJpeg(const unsigned char* data, std::size_t length, GxDecodedImage* image);
bool gxDecodeTiff(const unsigned char* data, std::size_t length, GxDecodedImage* image);

}  // namespace gx
