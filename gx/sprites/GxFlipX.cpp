/*
 * Sets the stored flip on the action's target when updated, whatever the time, and leaves targets
 * that are not a GxSprite alone.
 */
#include "gx/sprites/GxFlipX.h"

#include "gx/sprites/GxSprite.h"

namespace gx {

GxFlipX* GxFlipX::create(bool flipX) {
  auto* flip = new GxFlipX();
  flip->initWithFlipX(flipX);
  return autoreleased(flip);
}

bool GxFlipX::initWithFlipX(bool flipX) {
  m_bFlipX = flipX;
  return true;
}

GxObject* GxFlipX::copyWithZone(GxZone* zone) {
  GxFlipX* copy = copyTarget<GxFlipX>(zone);
  // The base class's copyWithZone gets a zone carrying this copy, not the caller's zone.
  GxZone inner{copy};
  GxActionInstant::copyWithZone(&inner);
  copy->initWithFlipX(m_bFlipX);
  return copy;
}

void GxFlipX::update(float) {
  if (auto* sprite = dynamic_cast<GxSprite*>(m_pTarget)) sprite->setFlipX(m_bFlipX);
}

GxFiniteTimeAction* GxFlipX::reverse() { return create(!m_bFlipX); }

}  // namespace gx
