/*
 * Keeps a node's colour and opacity and pushes each change down to its children. The setters store
 * the value as both real and displayed, then call the matching update method, which passes the
 * displayed value to the children's own setters. A child that is itself such a node thus hands it
 * on to its own children.
 */
#include "gx/scene/GxNodeRGBA.h"

#include "gx/base/GxArray.h"

namespace gx {

bool GxNodeRGBA::init() {
  m_cDisplayedOpacity = m_cRealOpacity = 255;
  m_tDisplayedColor = m_tRealColor = {255, 255, 255};
  m_bCascadeColorEnabled = m_bCascadeOpacityEnabled = false;
  m_bOpacityModifyRGB = true;
  return true;
}

template <class Operation>
void GxNodeRGBA::forEachColouredChild(Operation operation) {
  if (!m_pChildren) return;
  for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
    auto* rgba = dynamic_cast<GxRGBAProtocol*>(m_pChildren->objectAtIndex(i));
    if (rgba) operation(rgba);
  }
}

void GxNodeRGBA::setOpacity(unsigned char opacity) {
  m_cDisplayedOpacity = m_cRealOpacity = opacity;
  updateDisplayedOpacity(opacity);
}

void GxNodeRGBA::updateDisplayedOpacity(unsigned char) {
  const unsigned char opacity = m_cDisplayedOpacity;
  // Replaces the child's opacity rather than scaling it: a GxNodeRGBA child at 128 under a parent
  // set to 200 ends at 200.
  forEachColouredChild([opacity](GxRGBAProtocol* child) { child->setOpacity(opacity); });
}

void GxNodeRGBA::setColor(const _gxColor3B& color) {
  m_tDisplayedColor = m_tRealColor = color;
  updateDisplayedColor(color);
}

void GxNodeRGBA::updateDisplayedColor(const _gxColor3B&) {
  const _gxColor3B color = m_tDisplayedColor;
  forEachColouredChild([color](GxRGBAProtocol* child) { child->setColor(color); });
}

void GxNodeRGBA::setOpacityModifyRGB(bool value) {
  m_bOpacityModifyRGB = value;
  forEachColouredChild([value](GxRGBAProtocol* child) { child->setOpacityModifyRGB(value); });
}

}  // namespace gx
