/*
 * Turns the progress handed to each update into a displacement: the offset is scaled by the change
 * since the stored time, which therefore has to be zeroed at each start.
 */
#include "gx/actions/GxMoveByEx.h"

#include "gx/scene/GxNode.h"

namespace gx {

GxMoveByEx* GxMoveByEx::create(float duration, const GxPoint& offset) {
  return createInterval<GxMoveByEx>(duration, offset);
}

bool GxMoveByEx::initWithDuration(float duration, const GxPoint& offset) {
  m_fPreviousTime = 0.0f;
  return GxMoveBy::initWithDuration(duration, offset);
}

GxObject* GxMoveByEx::copyWithZone(GxZone* zone) {
  GxMoveByEx* copy = copyTarget<GxMoveByEx>(zone);
  GxZone inner{copy};
  GxMoveBy::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_delta);
  return copy;
}

void GxMoveByEx::startWithTarget(GxNode* target) {
  GxMoveBy::startWithTarget(target);
  // Left at 1 by a finished run, it would make a new run's first update at 0 move the target back
  // by the whole offset.
  m_fPreviousTime = 0.0f;
}

void GxMoveByEx::update(float time) {
  if (m_pTarget) m_pTarget->setPosition(m_pTarget->getPosition() + m_delta * (time - m_fPreviousTime));
  m_fPreviousTime = time;
}

}  // namespace gx
