/*
 * Decides whether a picture's size is acceptable and hands its data to the decoder that its first
 * bytes call for. One side limit, shared by the whole process, feeds both the size test and the
 * wording of a refusal. The JPEG decoder calls back into gxCheckImageSize once it has read the
 * header, so a refused size costs no pixel buffer.
 */
#include "gx/platform/linux/GxImageDecoder.h"

#include <algorithm>
#include <cstring>

namespace gx {
namespace {

constexpr unsigned kLargestSide = 65535;
unsigned g_maxImageSide = 4096;

}  // namespace

unsigned gxMaxImageSide() { return g_maxImageSide; }

// Zero is ignored and leaves the earlier limit in force; 100000 would be cut to 65535.
void gxSetMaxImageSide(unsigned side) {
  if (side > 0) g_maxImageSide = std::min(side, kLargestSide);
}

// The side tests run first and bound the product to 65535 × 65535 × 4, which a 64-bit unsigned
// long holds. With the limit at 4096 a picture takes at most 64 MiB, so the byte test matters only
// once the limit exceeds 8192.
bool gxImageSizeAllowed(unsigned long width, unsigned long height) {
  return width > 0 && height > 0 && width <= g_maxImageSide && height <= g_maxImageSide &&
         width * height * 4 <= kGxMaxImageBytes;
}

bool gxCheckImageSize(unsigned long width, unsigned long height, GxDecodedImage* image) {
  if (gxImageSizeAllowed(width, height)) return true;
  image->refusal = gxImageSizeRefusal(width, height);
  return false;
}

std::string gxImageSizeRefusal(unsigned long width, unsigned long height) {
  if (width == 0 || height == 0)
    return "picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is empty";
  return "picture of " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels is larger than the " + std::to_string(g_maxImageSide) +
         " pixels a side (and 256 MiB) a texture may have";
}

bool gxDecodeImage(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
  static constexpr unsigned char kTiffLittle[] = {'I', 'I', 42, 0};
  static constexpr unsigned char kTiffBig[] = {'M', 'M', 0, 42};
  const auto startsWith = [&](const unsigned char* magic, std::size_t size) {
    return length >= size && std::memcmp(data, magic, size) == 0;
  };
  bool decoded = false;
  const char* kind = nullptr;
  if (!data) {
    image->refusal = "no data";
    return false;
  }
  if (startsWith(kPng, sizeof kPng)) {
    kind = "PNG";
    decoded = gxDecodePng(data, length, image);
  } else if (startsWith(kJpeg, sizeof kJpeg)) {
    kind = "JPEG";
    decoded = gxDecodeJpeg(data, length, image);
  } else if (startsWith(kTiffLittle, sizeof kTiffLittle) || startsWith(kTiffBig, sizeof kTiffBig)) {
    kind = "TIFF";
    decoded = gxDecodeTiff(data, length, image);
  } else {
    image->refusal = "not a PNG, JPEG or TIFF picture";
    return false;
  }
  // A reason the decoder left, such as a refused size, is kept; the general one only fills an
  // empty refusal.
  if (!decoded && image->refusal.empty()) image->refusal = std::string("damaged ") + kind + " data";
  return decoded;
}

}  // namespace gx
