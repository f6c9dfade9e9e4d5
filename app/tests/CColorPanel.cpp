/*
 * Makes a node of one colour and fills its content rectangle with it on every draw.
 */
#include "app/tests/CColorPanel.h"

CColorPanel* CColorPanel::create(const gx::GxSize& size, unsigned char r, unsigned char g,
                                 unsigned char b, unsigned char a) {
  auto* panel = new CColorPanel();
  panel->setContentSize(size);
  // The middle is the anchor, so the panel is placed by its centre and turns about it.
  panel->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  // Bytes become the 0 to 1 range used for drawing: 255 gives 1.
  panel->m_color = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  panel->autorelease();
  return panel;
}

void CColorPanel::draw() {
  const gx::GxSize& size = getContentSize();
  const gx::GxPoint corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height},
                                 {0, size.height}};
  gx::gxDrawSolidPoly(corners, 4, m_color);
}
