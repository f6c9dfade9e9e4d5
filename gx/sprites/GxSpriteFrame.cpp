/*
 * Builds sprite frames and keeps the two sets of measures they carry, pixels and points, in step.
 * Whichever way a frame is made, its values pass through setPixelValues, which stores the pixels
 * and derives the points from them. The texture is either held with a reference or looked up by
 * file name on demand, and a held one takes precedence.
 */
#include "gx/sprites/GxSpriteFrame.h"

#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxDirector.h"

namespace gx {

namespace {


}  // namespace

GxSpriteFrame* GxSpriteFrame::createWithTexture(GxTexture2D* texture, const GxRect& rect) {
  auto* frame = new GxSpriteFrame();
  frame->initWithTexture(texture, rect);
  frame->autorelease();
  return frame;
}

GxSpriteFrame* GxSpriteFrame::create(GxTexture2D* texture, const GxRect& rectInPixels, bool rotated,
                                     const GxPoint& offsetInPixels,
                                     const GxSize& originalSizeInPixels) {
  auto* frame = new GxSpriteFrame();
  frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  frame->autorelease();
  return frame;
}

GxSpriteFrame::~GxSpriteFrame() {
  if (m_pTexture) m_pTexture->release();
}

bool GxSpriteFrame::initWithTexture(GxTexture2D* texture, const GxRect& rect) {
  const float scale = contentScaleFactor();
  // Points become pixels here and setPixelValues divides them back: at a scale of 2, a rect of
  // (10, 20, 30, 40) is stored as (20, 40, 60, 80) pixels. Untrimmed means a zero offset and an
  // original size equal to the rect's.
  const GxRect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                      rect.size.height * scale);
  return initWithTexture(texture, pixels, false, GxPointZero, pixels.size);
}

bool GxSpriteFrame::initWithTexture(GxTexture2D* texture, const GxRect& rectInPixels, bool rotated,
                                    const GxPoint& offsetInPixels,
                                    const GxSize& originalSizeInPixels) {
  setTexture(texture);
  setPixelValues(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  return true;
}

bool GxSpriteFrame::initWithTextureFilename(const char* fileName, const GxRect& rectInPixels,
                                            bool rotated, const GxPoint& offsetInPixels,
                                            const GxSize& originalSizeInPixels) {
  setTexture(nullptr);
  // A std::string must not be assigned a null pointer, hence the test.
  m_strTextureFilename = fileName ? fileName : "";
  setPixelValues(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  return true;
}

void GxSpriteFrame::setPixelValues(const GxRect& rectInPixels, bool rotated,
                                   const GxPoint& offsetInPixels,
                                   const GxSize& originalSizeInPixels) {
  // The scale is read once, so the point values stay as computed here until the next init.
  const float scale = contentScaleFactor();
  m_tRectInPixels = rectInPixels;
  m_tRect = GxRect(rectInPixels.origin.x / scale, rectInPixels.origin.y / scale,
                   rectInPixels.size.width / scale, rectInPixels.size.height / scale);
  m_bRotated = rotated;
  m_tOffsetInPixels = offsetInPixels;
  m_tOffset = offsetInPixels / scale;
  m_tOriginalSizeInPixels = originalSizeInPixels;
  m_tOriginalSize = GxSize(originalSizeInPixels.width / scale, originalSizeInPixels.height / scale);
}

GxTexture2D* GxSpriteFrame::getTexture() {
  if (m_pTexture) return m_pTexture;
  if (m_strTextureFilename.empty()) return nullptr;
  // The result is not stored, so each call asks the cache again while no texture is held.
  return GxTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
}

void GxSpriteFrame::setTexture(GxTexture2D* texture) {
  if (texture == m_pTexture) return;
  // The new texture is retained before the old one is released, so that dropping the old one
  // cannot free something the new one depends on.
  if (texture) texture->retain();
  if (m_pTexture) m_pTexture->release();
  m_pTexture = texture;
}

GxObject* GxSpriteFrame::copyWithZone(GxZone*) {
  auto* copy = new GxSpriteFrame();
  copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_tRectInPixels, m_bRotated,
                                m_tOffsetInPixels, m_tOriginalSizeInPixels);
  // Must follow the init above, which clears the texture.
  copy->setTexture(m_pTexture);
  return copy;
}

}  // namespace gx
