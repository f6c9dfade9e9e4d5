#pragma once

#include <string>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

class GxGLProgram;
class GxImage;

// Pixel formats of textures, with the GL format / type they upload with.
enum GxTexture2DPixelFormat {
  kGxTexture2DPixelFormat_RGBA8888 = 0,  // RGBA / unsigned byte, 32 bits
  kGxTexture2DPixelFormat_RGB888 = 1,    // RGB / unsigned byte, 24 bits
  kGxTexture2DPixelFormat_RGB565 = 2,    // RGB / unsigned short 5-6-5, 16 bits
  kGxTexture2DPixelFormat_A8 = 3,        // ALPHA / unsigned byte, 8 bits
  kGxTexture2DPixelFormat_I8 = 4,        // LUMINANCE / unsigned byte, 8 bits
  kGxTexture2DPixelFormat_AI88 = 5,      // LUMINANCE_ALPHA / unsigned byte, 16 bits
  kGxTexture2DPixelFormat_RGBA4444 = 6,  // RGBA / unsigned short 4-4-4-4, 16 bits
  kGxTexture2DPixelFormat_RGB5A1 = 7,    // RGBA / unsigned short 5-5-5-1, 16 bits
  kGxTexture2DPixelFormat_PVRTC4 = 8,    // compressed, PVR files only
  kGxTexture2DPixelFormat_PVRTC2 = 9,    // compressed, PVR files only
};

// One GL texture: its name, pixel format and size in pixels, the part of it
// that holds content, and the program that draws it by default. Usable after
// exactly one successful init; deletes its GL texture when the last
// reference goes. A failed init leaves the texture to its creator to release.
class GxTexture2D : public GxObject {
 public:
  // Images with alpha become textures of this format.
  static constexpr GxTexture2DPixelFormat kDefaultAlphaPixelFormat =
      kGxTexture2DPixelFormat_RGBA8888;
  // Whether PVR files hold premultiplied colours.
  static constexpr bool kPVRHasPremultipliedAlpha = false;

  GxTexture2D();
  ~GxTexture2D() override;
  GxTexture2D(const GxTexture2D&) = delete;
  GxTexture2D& operator=(const GxTexture2D&) = delete;

  virtual GxTexture2DPixelFormat getPixelFormat() const { return m_ePixelFormat; }
  virtual unsigned getPixelsWide() const { return m_uPixelsWide; }
  virtual unsigned getPixelsHigh() const { return m_uPixelsHigh; }
  virtual unsigned getName() const { return m_uName; }
  virtual float getMaxS() const { return m_fMaxS; }
  virtual void setMaxS(float maxS) { m_fMaxS = maxS; }
  virtual float getMaxT() const { return m_fMaxT; }
  virtual void setMaxT(float maxT) { m_fMaxT = maxT; }
  // The content size in points (pixels ÷ the director's content scale).
  virtual GxSize getContentSize() const;
  virtual GxGLProgram* getShaderProgram() const { return m_pShaderProgram; }
  virtual void setShaderProgram(GxGLProgram* program);

  const GxSize& getContentSizeInPixels() const { return m_tContentSize; }
  bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
  bool hasMipmaps() const { return m_bHasMipmaps; }

  // Uploads raw pixels of the format (rows top first, no padding); the
  // content size is in pixels. Always true.
  bool initWithData(const void* data, GxTexture2DPixelFormat format, unsigned pixelsWide,
                    unsigned pixelsHigh, const GxSize& contentSize);
  // False for a null image or one larger than the GL's maximum texture size.
  bool initWithImage(GxImage* image);
  // The text drawn white by the platform image in the box (0: as large as the
  // text) with the alignments (0 left, 1 centre, 2 right; 0 top, 1 centre,
  // 2 bottom); false when nothing could be drawn.
  bool initWithString(const char* text, const GxSize& dimensions, int horizontalAlignment,
                      int verticalAlignment, const char* fontName, float fontSize);
  // Draws the text as initWithString would into this texture's own pixels,
  // when the drawing has this texture's size and format; false, with the
  // texture unchanged, otherwise. The GL keeps the texture's storage, where
  // a new texture would take fresh storage of the same size.
  bool redrawString(const char* text, const GxSize& dimensions, int horizontalAlignment,
                    int verticalAlignment, const char* fontName, float fontSize);
  // False when the PVR file cannot be loaded (see GxTexturePVR); the reason
  // is then written to `refusal` when one is given.
  bool initWithPVRFile(const char* path, std::string* refusal = nullptr);

  // Linear filtering (linear-mipmap-nearest when mipmapped); wrapping kept.
  void setAntiAliasTexParameters();
  // Nearest filtering (nearest-mipmap-nearest when mipmapped); wrapping kept.
  void setAliasTexParameters();

 private:
  void setFilters(int minifying, int magnifying);

  GxTexture2DPixelFormat m_ePixelFormat = kGxTexture2DPixelFormat_RGBA8888;
  unsigned m_uPixelsWide = 0;
  unsigned m_uPixelsHigh = 0;
  unsigned m_uName = 0;
  float m_fMaxS = 0;
  float m_fMaxT = 0;
  GxSize m_tContentSize;
  bool m_bHasPremultipliedAlpha = false;
  bool m_bHasMipmaps = false;
  GxGLProgram* m_pShaderProgram = nullptr;
};

}  // namespace gx
