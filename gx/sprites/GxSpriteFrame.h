#pragma once

#include <string>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

class GxTexture2D;

// A named rectangle of a texture and how the picture was packed there:
// stored turned by 90° or not, and trimmed (the offset of the trimmed rect's
// centre from the untrimmed picture's centre, and the untrimmed size). Kept
// in pixels and in points (pixels = points × the content scale factor).
class GxSpriteFrame : public GxObject {
 public:
  // rect in points; not rotated, no trim.
  static GxSpriteFrame* createWithTexture(GxTexture2D* texture, const GxRect& rect);
  // All values in pixels.
  static GxSpriteFrame* create(GxTexture2D* texture, const GxRect& rectInPixels, bool rotated,
                               const GxPoint& offsetInPixels, const GxSize& originalSizeInPixels);

  GxSpriteFrame() = default;
  ~GxSpriteFrame() override;
  GxSpriteFrame(const GxSpriteFrame&) = delete;
  GxSpriteFrame& operator=(const GxSpriteFrame&) = delete;

  bool initWithTexture(GxTexture2D* texture, const GxRect& rect);
  bool initWithTexture(GxTexture2D* texture, const GxRect& rectInPixels, bool rotated,
                       const GxPoint& offsetInPixels, const GxSize& originalSizeInPixels);
  // Without a texture: the texture cache gives it for the file when asked.
  bool initWithTextureFilename(const char* fileName, const GxRect& rectInPixels, bool rotated,
                               const GxPoint& offsetInPixels, const GxSize& originalSizeInPixels);

  // The texture, or else the texture cache's for the file name (not kept).
  GxTexture2D* getTexture();
  void setTexture(GxTexture2D* texture);
  const std::string& getTextureFilename() const { return m_strTextureFilename; }

  const GxRect& getRect() const { return m_tRect; }
  const GxRect& getRectInPixels() const { return m_tRectInPixels; }
  bool isRotated() const { return m_bRotated; }
  const GxPoint& getOffset() const { return m_tOffset; }
  const GxPoint& getOffsetInPixels() const { return m_tOffsetInPixels; }
  const GxSize& getOriginalSize() const { return m_tOriginalSize; }
  const GxSize& getOriginalSizeInPixels() const { return m_tOriginalSizeInPixels; }

  // A frame of the same file name and values on the same texture.
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  void setPixelValues(const GxRect& rectInPixels, bool rotated, const GxPoint& offsetInPixels,
                      const GxSize& originalSizeInPixels);

  GxPoint m_tOffset;
  GxSize m_tOriginalSize;
  GxRect m_tRectInPixels;
  bool m_bRotated = false;
  GxRect m_tRect;
  GxPoint m_tOffsetInPixels;
  GxSize m_tOriginalSizeInPixels;
  GxTexture2D* m_pTexture = nullptr;
  std::string m_strTextureFilename;
};

}  // namespace gx
