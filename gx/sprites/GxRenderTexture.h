#pragma once

#include <cstdint>
#include <vector>

#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxNode.h"

namespace gx {

class GxSprite;

// An off-screen drawing target: a texture attached to a GL frame buffer,
// shown by a child sprite. Between begin (or beginWithClear) and end,
// everything drawn lands in the texture. begin and end are paired, never
// nested.
class GxRenderTexture : public GxNode {
 public:
  // width × height points, RGBA8888 without depth; null when it cannot be made.
  static GxRenderTexture* create(int width, int height);

  // Observes the move to the background while it lives (nothing to do then:
  // the frame buffer keeps its contents).
  GxRenderTexture();
  ~GxRenderTexture() override;

  // False when the pixels cannot be had or the GL refuses the frame buffer.
  // depthStencilFormat: 0 for none, else a GL render-buffer format.
  bool initWithWidthAndHeight(int width, int height, GxTexture2DPixelFormat format,
                              unsigned depthStencilFormat);

  // The child sprite showing the texture (flipped vertically, so the image
  // shows upright); it owns the texture.
  virtual GxSprite* getSprite() const { return m_pSprite; }
  virtual void setSprite(GxSprite* sprite) { m_pSprite = sprite; }

  // Draws into the texture from now on, with its own viewport and matrix.
  void begin();
  // begin, then clears the texture with these values; the GL's clear values
  // are left as they were.
  void beginWithClear(float red, float green, float blue, float alpha, float depth, int stencil);
  // Draws to the previous frame buffer again and restores the matrices and
  // the director's projection.
  void end();

  // The captured pixels, RGBA rows top row first (content size in pixels).
  std::vector<std::uint8_t> readPixels() const;

 private:
  void listenToBackground(GxObject*) {}

  GxSprite* m_pSprite = nullptr;
  unsigned m_uFBO = 0;
  unsigned m_uDepthRenderBuffer = 0;
  int m_nOldFBO = 0;
  GxTexture2D* m_pTexture = nullptr;
  GxTexture2D* m_pTextureCopy = nullptr;
};

}  // namespace gx
