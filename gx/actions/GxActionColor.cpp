/*
 * Interval actions that change a node's opacity or colour as time runs from 0 to 1. Each update
 * finds the target's colour interface by a dynamic cast and does nothing when the target lacks it.
 * The fades compute opacity from time alone, whatever it was before, while the tint needs
 * startWithTarget first to read the colour it starts from.
 */
#include "gx/actions/GxActionColor.h"

#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {

namespace {

GxRGBAProtocol* colourOf(GxNode* target) { return dynamic_cast<GxRGBAProtocol*>(target); }

// The difference is an int, so it may be negative: from 200 to 100 at time 0.25 gives 200 - 25 =
// 175. The cast drops the fraction, and the result has to lie within 0 to 255.
unsigned char blend(unsigned char from, unsigned char to, float time) {
  return static_cast<unsigned char>(from + (to - from) * time);
}

}  // namespace

// GxFadeIn

GxFadeIn* GxFadeIn::create(float duration) {
  return createInterval<GxFadeIn>(duration);
}

GxObject* GxFadeIn::copyWithZone(GxZone* zone) {
  GxFadeIn* copy = copyTarget<GxFadeIn>(zone);
  // The zone carries the new object down, so the base class fills in this copy instead of making
  // another.
  GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

void GxFadeIn::update(float time) {
  if (GxRGBAProtocol* rgba = colourOf(m_pTarget)) {
    rgba->setOpacity(static_cast<unsigned char>(255.0f * time));
  }
}

GxFiniteTimeAction* GxFadeIn::reverse() { return GxFadeOut::create(m_fDuration); }

// GxFadeOut

GxFadeOut* GxFadeOut::create(float duration) {
  return createInterval<GxFadeOut>(duration);
}

GxObject* GxFadeOut::copyWithZone(GxZone* zone) {
  GxFadeOut* copy = copyTarget<GxFadeOut>(zone);
  GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

void GxFadeOut::update(float time) {
  if (GxRGBAProtocol* rgba = colourOf(m_pTarget)) {
    rgba->setOpacity(static_cast<unsigned char>(255.0f * (1.0f - time)));
  }
}

GxFiniteTimeAction* GxFadeOut::reverse() { return GxFadeIn::create(m_fDuration); }

// GxTintTo

GxTintTo* GxTintTo::create(float duration, unsigned char red, unsigned char green,
                           unsigned char blue) {
  return createInterval<GxTintTo>(duration, red, green, blue);
}

bool GxTintTo::initWithDuration(float duration, unsigned char red, unsigned char green,
                                unsigned char blue) {
  GxActionInterval::initWithDuration(duration);
  m_to = {red, green, blue};
  return true;
}

GxObject* GxTintTo::copyWithZone(GxZone* zone) {
  GxTintTo* copy = copyTarget<GxTintTo>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  // m_from is not copied, since startWithTarget reads it again for the copy's own target.
  copy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
  return copy;
}

void GxTintTo::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  if (GxRGBAProtocol* rgba = colourOf(target)) m_from = rgba->getColor();
}

void GxTintTo::update(float time) {
  if (GxRGBAProtocol* rgba = colourOf(m_pTarget)) {
    rgba->setColor({blend(m_from.r, m_to.r, time), blend(m_from.g, m_to.g, time),
                    blend(m_from.b, m_to.b, time)});
  }
}

}  // namespace gx
