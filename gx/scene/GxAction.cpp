/*
 * Gives the defaults for actions: one that overrides nothing is done at once and changes nothing
 * on its target.
 */
#include "gx/scene/GxAction.h"

namespace gx {

GxObject* GxAction::copyWithZone(GxZone* zone) {
  GxAction* copy = copyTarget<GxAction>(zone);
  copy->m_nTag = m_nTag;
  return copy;
}

void GxAction::update(float) {}

bool GxAction::isDone() const { return true; }

void GxAction::startWithTarget(GxNode* target) {
  m_pStartTarget = target;
  m_pTarget = target;
}

void GxAction::stop() { m_pTarget = nullptr; }

void GxAction::step(float) {}

GxObject* GxFiniteTimeAction::copyWithZone(GxZone* zone) {
  GxFiniteTimeAction* copy = copyTarget<GxFiniteTimeAction>(zone);
  // Passing the new object on in a zone makes the base fill in that object instead of creating a
  // plain GxAction.
  GxZone inner{copy};
  GxAction::copyWithZone(&inner);
  copy->m_fDuration = m_fDuration;
  return copy;
}

GxFiniteTimeAction* GxFiniteTimeAction::reverse() { return nullptr; }

}  // namespace gx
