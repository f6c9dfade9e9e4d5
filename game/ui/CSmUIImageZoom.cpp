/*
 * Fits three child pictures to a given length by hiding, moving and scaling them. setZoomScale
 * only turns a fraction into a width; setZoomSize does the layout and ends by making the size the
 * bar's own content size. The pieces are looked up by name on each call, so they must have been
 * added before a layout can take effect.
 */
#include "game/ui/CSmUIImageZoom.h"

#include "game/ui/NodeLookup.h"

namespace {

// A piece without a natural size (its picture is missing) is scaled to
// nothing rather than to infinity.
float Ratio(float length, float natural) { return natural > 0 ? length / natural : 0.0f; }

}  // namespace

CSmUIImageZoom* CSmUIImageZoom::create() {
  auto* bar = new CSmUIImageZoom();
  if (!bar->init()) {
    bar->release();
    return nullptr;
  }
  bar->setContentSize(gx::GxSize());
  bar->autorelease();
  return bar;
}

void CSmUIImageZoom::setZoomScale(float scale) {
  m_fScale = scale;
  // Only the width follows the scale: a full size of 200 by 20 at 0.25 is laid out as 50 by 20.
  setZoomSize(gx::GxSize(m_WndSizeInit.width * scale, m_WndSizeInit.height));
}

void CSmUIImageZoom::setZoomSize(const gx::GxSize& size) {
  gx::GxNode* left = getChildByName(this, "image_left");
  gx::GxNode* mid = getChildByName(this, "image_mid");
  gx::GxNode* right = getChildByName(this, "image_right");
  if (!left || !mid || !right) return;
  const gx::GxSize l = left->getContentSize();
  const gx::GxSize m = mid->getContentSize();
  const gx::GxSize r = right->getContentSize();
  const float width = size.width;
  const float height = size.height;

  left->setVisible(true);
  mid->setVisible(true);
  right->setVisible(true);
  // With both ends 10 wide, a width below 15 shows the left end alone (nothing below 0.5), 15 up
  // to 20 shows both ends, and from 20 on the middle joins them.
  if (width < l.width + r.width / 2) {
    mid->setVisible(false);
    right->setVisible(false);
    if (width < 0.5f) left->setVisible(false);
  } else if (width < l.width + r.width) {
    mid->setVisible(false);
  }

  left->setPosition(gx::GxPoint(0, 0));
  left->setScaleY(Ratio(height, l.height));
  mid->setPosition(gx::GxPoint(l.width, 0));
  // The middle fills what the ends leave: at width 50 with ends of 10, a middle picture 5 wide is
  // scaled by 6. The value is negative only for widths at which the middle is hidden.
  mid->setScaleX(Ratio(width - l.width - r.width, m.width));
  mid->setScaleY(Ratio(height, m.height));
  right->setPosition(gx::GxPoint(width - r.width, 0));
  right->setScaleY(Ratio(height, r.height));
  setContentSize(size);
}
