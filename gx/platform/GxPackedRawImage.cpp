#include "gx/platform/GxPackedRawImage.h"

#include "gx/platform/linux/GxImageDecoder.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace gx {
namespace {

constexpr unsigned long kHeaderBytes = 16;
constexpr int kMaxRawSide = 9999;

bool validSide(int side) { return side >= 1 && side <= kMaxRawSide; }

}  // namespace

bool gxDecodePackedRawImage(const unsigned char* data, unsigned long length,
                            GxPackedRawImage* image) {
  if (!data || length < kHeaderBytes) return false;
  // The byte at offset 15 only pads the header: it is read as the end of text.
  char header[kHeaderBytes];
  std::memcpy(header, data, kHeaderBytes - 1);
  header[kHeaderBytes - 1] = '\0';
  int digit = 0, width = 0, height = 0;
  if (std::sscanf(header, "[%d][%d][%d]", &digit, &width, &height) != 3 || !validSide(width) ||
      !validSide(height))
    return false;
  // A picture larger than a texture or an image may be is refused before it
  // is inflated.
  if (!gxImageSizeAllowed(static_cast<unsigned long>(width), static_cast<unsigned long>(height))) return false;

  const uLong expected = static_cast<uLong>(width) * static_cast<uLong>(height) * 4u;
  std::vector<unsigned char> pixels(expected);
  uLongf produced = expected;
  // One stream that fills the pixels exactly; more or fewer bytes are refused.
  if (uncompress(pixels.data(), &produced, data + kHeaderBytes, length - kHeaderBytes) != Z_OK ||
      produced != expected)
    return false;
  image->width = width;
  image->height = height;
  image->pixels = std::move(pixels);
  return true;
}

bool gxEncodePackedRawImage(const unsigned char* rgba, int width, int height,
                            std::vector<unsigned char>* file) {
  if (!rgba || !validSide(width) || !validSide(height)) return false;
  const uLong pixelBytes = static_cast<uLong>(width) * static_cast<uLong>(height) * 4u;
  uLongf packed = compressBound(pixelBytes);
  file->assign(kHeaderBytes + packed, 0);
  char header[kHeaderBytes + 1];
  std::snprintf(header, sizeof header, "[%01d][%04d][%04d].", 1, width, height);
  std::memcpy(file->data(), header, kHeaderBytes);
  if (compress2(file->data() + kHeaderBytes, &packed, rgba, pixelBytes, Z_BEST_COMPRESSION) != Z_OK)
    return false;
  file->resize(kHeaderBytes + packed);
  return true;
}

}  // namespace gx
