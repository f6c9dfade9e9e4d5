/*
 * Fills an image's pixel buffer from encoded or raw bytes and keeps the flags that tell its users
 * how to read the alpha. Encoded bytes go through the platform decoder, raw RGBA is size-checked
 * and copied. A refused input leaves the buffer as it was and puts the reason in m_sRefusal. The
 * buffer belongs to the image, whose destructor frees it with delete[].
 */
#include "gx/platform/GxImage.h"

#include <cstring>
#include <string>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {

GxImage::GxImage() = default;

GxImage::~GxImage() { delete[] m_pData; }

int GxImage::getMaxSide() { return static_cast<int>(gxMaxImageSide()); }

void GxImage::setMaxSide(int side) {
  // Zero or a negative side leaves the earlier limit in force.
  if (side > 0) gxSetMaxImageSide(static_cast<unsigned>(side));
}

unsigned GxImage::clearColour(unsigned char red, unsigned char green, unsigned char blue) {
  if (!m_pData) return 0;
  unsigned cleared = 0;
  unsigned char* end = m_pData + static_cast<std::size_t>(m_nWidth) * m_nHeight * 4;
  for (unsigned char* p = m_pData; p < end; p += 4) {
    // A cleared pixel has alpha 0, so a second call with the same colour no longer counts it.
    if (p[3] != 255 || p[0] != red || p[1] != green || p[2] != blue) continue;
    std::memset(p, 0, 4);
    ++cleared;
  }
  // Transparent black reads the same whether premultiplied or not, and the
  // opaque pixels are unchanged either way.
  if (cleared > 0) m_bPremultipliedAlpha = true;
  return cleared;
}

bool GxImage::initWithImageData(const void* data, int length, int format, int width, int height,
                                int bitsPerComponent) {
  if (!data || length <= 0) {
    m_sRefusal = "empty";
    return false;
  }
  // For encoded data the width, height and bitsPerComponent arguments are ignored.
  if (format != kGxImageFormat_Raw) {
    GxDecodedImage decoded;
    if (!gxDecodeImage(static_cast<const unsigned char*>(data), static_cast<unsigned>(length),
                       &decoded)) {
      m_sRefusal = decoded.refusal;
      return false;
    }
    m_nWidth = static_cast<unsigned short>(decoded.width);
    m_nHeight = static_cast<unsigned short>(decoded.height);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true;
    m_bPremultipliedAlpha = decoded.hasAlpha;
    // Ownership moves here from the decoder's result.
    m_pData = decoded.pixels.release();
    return true;
  }

  if (width <= 0 || height <= 0 || !gxImageSizeAllowed(width, height)) {
    m_sRefusal = gxImageSizeRefusal(width > 0 ? width : 0, height > 0 ? height : 0);
    return false;
  }
  // 100 x 50 pixels need 20000 bytes; a longer input is accepted and its tail ignored.
  const unsigned long bytes = static_cast<unsigned long>(width) * static_cast<unsigned long>(height) * 4;
  // The copy reads exactly this many bytes: shorter data is refused.
  if (static_cast<unsigned long>(length) < bytes) {
    m_sRefusal = "raw pixels shorter than " + std::to_string(width) + "x" +
                 std::to_string(height) + " pixels";
    return false;
  }
  m_pData = new unsigned char[bytes];
  std::memcpy(m_pData, data, bytes);
  m_nWidth = static_cast<unsigned short>(width);
  m_nHeight = static_cast<unsigned short>(height);
  m_nBitsPerComponent = bitsPerComponent;
  m_bHasAlpha = true;
  return true;
}

}  // namespace gx
