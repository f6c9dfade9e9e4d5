#include "gx/platform/GxImage.h"

#include <cstring>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {

GxImage::GxImage() = default;

GxImage::~GxImage() { delete[] m_pData; }

bool GxImage::initWithImageData(const void* data, int length, int format, int width, int height,
                                int bitsPerComponent) {
  if (!data || length <= 0) return false;
  if (format != kGxImageFormat_Raw) {
    GxDecodedImage decoded;
    if (!gxDecodeImage(static_cast<const unsigned char*>(data), static_cast<unsigned>(length),
                       &decoded)) {
      return false;
    }
    m_nWidth = static_cast<unsigned short>(decoded.width);
    m_nHeight = static_cast<unsigned short>(decoded.height);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true;
    m_bPremultipliedAlpha = decoded.hasAlpha;
    m_pData = decoded.pixels.release();
    return true;
  }

  if (width <= 0 || height <= 0 || !gxImageSizeAllowed(width, height)) return false;
  const unsigned long bytes = static_cast<unsigned long>(width) * static_cast<unsigned long>(height) * 4;
  // The copy reads exactly this many bytes: shorter data is refused.
  if (static_cast<unsigned long>(length) < bytes) return false;
  m_pData = new unsigned char[bytes];
  std::memcpy(m_pData, data, bytes);
  m_nWidth = static_cast<unsigned short>(width);
  m_nHeight = static_cast<unsigned short>(height);
  m_nBitsPerComponent = bitsPerComponent;
  m_bHasAlpha = true;
  return true;
}

}  // namespace gx
