#pragma once

#include "gx/scene/GxLayer.h"

// A bar whose length shows a fraction: a left end and a right end at their
// natural width and a middle stretched between them (children named
// "image_left", "image_mid" and "image_right", anchored at (0, 0)). Pieces
// that do not fit the length are hidden.
class CSmUIImageZoom : public gx::GxLayer {
 public:
  // Autoreleased, of zero size and scale 1.
  static CSmUIImageZoom* create();

  // The bar's full size.
  void setWndSizeInit(const gx::GxSize& size) { m_WndSizeInit = size; }
  float getScale() const { return m_fScale; }
  // Lays the bar out at the fraction of its full width (not clamped).
  void setZoomScale(float scale);
  // Lays the bar out at the size; nothing when a piece is missing.
  void setZoomSize(const gx::GxSize& size);

 private:
  gx::GxSize m_WndSizeInit;
  float m_fScale = 1.0f;
};
