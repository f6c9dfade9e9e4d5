#include "gx/platform/linux/GxImageDecoder.h"

#include <cstring>

namespace gx {

bool gxDecodeImage(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
  static constexpr unsigned char kTiffLittle[] = {'I', 'I', 42, 0};
  static constexpr unsigned char kTiffBig[] = {'M', 'M', 0, 42};
  if (!data) return false;
  if (length >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) {
    return gxDecodePng(data, length, image);
  }
  if (length >= sizeof kJpeg && std::memcmp(data, kJpeg, sizeof kJpeg) == 0) {
    return gxDecodeJpeg(data, length, image);
  }
  if (length >= sizeof kTiffLittle && (std::memcmp(data, kTiffLittle, sizeof kTiffLittle) == 0 ||
                                       std::memcmp(data, kTiffBig, sizeof kTiffBig) == 0)) {
    return gxDecodeTiff(data, length, image);
  }
  return false;
}

}  // namespace gx
