#pragma once

#include <string>

#include "gx/base/GxObject.h"
#include "gx/render/GxTexture2D.h"

namespace gx {

// Loads a PVR version 2 file (plain, ".gxz" or ".gz" wrapped) into a new GL
// texture with all the mipmap levels the file holds. A texture makes one of
// these only for the time of its load and takes the GL name from it.
class GxTexturePVR : public GxObject {
 public:
  static constexpr unsigned kMaxMipmaps = 16;
  static constexpr unsigned kHeaderBytes = 52;

  GxTexturePVR();
  // Deletes the GL texture unless told to keep it.
  ~GxTexturePVR() override;
  GxTexturePVR(const GxTexturePVR&) = delete;
  GxTexturePVR& operator=(const GxTexturePVR&) = delete;

  // False when the file cannot be read or is refused by initWithData;
  // getRefusal then tells which.
  bool initWithContentsOfFile(const char* path);
  const std::string& getRefusal() const { return m_strRefusal; }
  // Reads a whole PVR file in memory and uploads it. False for a header
  // shorter than 52 bytes, a wrong tag, an unknown pixel type, a data length
  // beyond the data, no level, more than 16 levels, a level too short for its
  // size, BGRA or PVRTC data the GL does not take, or a GL error.
  bool initWithData(const unsigned char* data, unsigned long length);
  // The parsing half of initWithData, without GL: finds the levels.
  bool unpackPVRData(const unsigned char* data, unsigned long length, bool supportsBGRA8888);

  unsigned getName() const { return m_uName; }
  unsigned getWidth() const { return m_uWidth; }
  unsigned getHeight() const { return m_uHeight; }
  bool hasAlpha() const { return m_bHasAlpha; }
  unsigned getNumberOfMipmaps() const { return m_uNumberOfMipmaps; }
  GxTexture2DPixelFormat getFormat() const { return m_eFormat; }
  void setRetainName(bool retainName) { m_bRetainName = retainName; }

 private:
  struct Level {
    const unsigned char* address;
    unsigned length;
  };
  bool createGLTexture();

  Level m_asMipmaps[kMaxMipmaps] = {};
  unsigned m_uNumberOfMipmaps = 0;
  int m_nTableFormatIndex = -1;
  unsigned m_uWidth = 0;
  unsigned m_uHeight = 0;
  unsigned m_uName = 0;
  bool m_bHasAlpha = false;
  bool m_bRetainName = false;
  GxTexture2DPixelFormat m_eFormat = kGxTexture2DPixelFormat_RGBA8888;
  std::string m_strRefusal;
};

}  // namespace gx
