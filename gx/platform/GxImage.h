#pragma once

#include <string>

#include "gx/base/GxObject.h"

namespace gx {

// Format numbers of GxImage::initWithImageData. Every number but
// kGxImageFormat_Raw means encoded data, recognised by its own first bytes.
enum GxImageFormat {
  kGxImageFormat_JPEG = 0,
  kGxImageFormat_PNG = 1,
  kGxImageFormat_TIFF = 2,
  kGxImageFormat_Raw = 4,
  kGxImageFormat_Unknown = 5,
};

// Pixels for the texture code: rows of 8-bit RGBA, top row first, row length
// width × 4 bytes. Each initialiser is called once on a fresh image.
class GxImage : public GxObject {
 public:
  GxImage();
  ~GxImage() override;
  GxImage(const GxImage&) = delete;
  GxImage& operator=(const GxImage&) = delete;

  // Encoded data (PNG, JPEG or TIFF): decoded whole; images with an alpha channel
  // come out premultiplied, others opaque. Raw data (kGxImageFormat_Raw):
  // width × height × 4 bytes of RGBA, not premultiplied, copied; false when
  // length is shorter. False for unreadable data, or a side above
  // getMaxSide() or more than 256 MiB of pixels (read from the header, before
  // any pixel is decoded); getRefusal() then says why.
  bool initWithImageData(const void* data, int length, int format, int width, int height,
                         int bitsPerComponent);

  // Draws the text white on transparent, premultiplied, wrapped at words within
  // width (0 or less: no limit) and aligned by the alignment code (low four
  // bits 1 left, 2 right, 3 centre; next four 1 top, 2 bottom, 3 centre). The
  // image is the box where the box is larger than the text, else the text's
  // size. False for no text, no font, nothing to draw or a size above 65535.
  bool initWithString(const char* text, int width, int height, int alignment,
                      const char* fontName, int fontSize);
  // The size the text takes in the font, without drawing and without a limit;
  // 0 × 0 when no font can be had. The alignment code is not used.
  static void measureString(const char* text, float* outWidth, float* outHeight, int alignment,
                            const char* fontName, int fontSize);

  virtual unsigned short getWidth() const { return m_nWidth; }
  virtual unsigned short getHeight() const { return m_nHeight; }
  virtual int getBitsPerComponent() const { return m_nBitsPerComponent; }

  // Pictures wider or taller than this are refused: GL's maximum texture
  // size, which the GL configuration sets when it reads it; 4096 until then.
  static int getMaxSide();
  static void setMaxSide(int side);

  // Why initWithImageData failed, for the caller's log line naming the file.
  const std::string& getRefusal() const { return m_sRefusal; }

  // Makes every opaque pixel of exactly this colour transparent, as a colour
  // key does; the image then counts as premultiplied (its other pixels are
  // unchanged). Returns the number of pixels changed.
  unsigned clearColour(unsigned char red, unsigned char green, unsigned char blue);

  // Null until an initialiser succeeds.
  const unsigned char* getData() const { return m_pData; }
  bool hasAlpha() const { return m_bHasAlpha; }
  bool isPremultipliedAlpha() const { return m_bPremultipliedAlpha; }

 private:
  unsigned short m_nWidth = 0;
  unsigned short m_nHeight = 0;
  int m_nBitsPerComponent = 0;
  unsigned char* m_pData = nullptr;
  bool m_bHasAlpha = false;
  bool m_bPremultipliedAlpha = false;
  std::string m_sRefusal;
};

}  // namespace gx
