/*
 * Moves a progress timer's percentage linearly between two stored values as the action's time runs
 * from 0 to 1. Reversing makes a new action of the same duration with the two ends swapped.
 */
#include "gx/sprites/GxProgressFromTo.h"

#include "gx/sprites/GxProgressTimer.h"

namespace gx {

GxProgressFromTo* GxProgressFromTo::create(float duration, float fromPercentage,
                                           float toPercentage) {
  return createInterval<GxProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool GxProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  GxActionInterval::initWithDuration(duration);
  m_fFrom = fromPercentage;
  m_fTo = toPercentage;
  return true;
}

GxObject* GxProgressFromTo::copyWithZone(GxZone* zone) {
  GxProgressFromTo* copy = copyTarget<GxProgressFromTo>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fFrom, m_fTo);
  return copy;
}

void GxProgressFromTo::update(float time) {
  if (auto* timer = dynamic_cast<GxProgressTimer*>(m_pTarget)) {
    // From 20 to 80, a time of 0.5 gives 20 + 60 × 0.5 = 50; the timer clamps results outside 0 to
    // 100.
    timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
  }
}

GxFiniteTimeAction* GxProgressFromTo::reverse() { return create(m_fDuration, m_fTo, m_fFrom); }

}  // namespace gx
