/*
 * Sets the target's visibility once, in startWithTarget; the duration only delays what follows in
 * a sequence, and a copy carries the flag along with the base class's state.
 */
#include "game/battle/playback/CVisibleTo.h"

#include "gx/scene/GxNode.h"

CVisibleTo* CVisibleTo::create(float duration, bool visible) {
  CVisibleTo* action = createInterval<CVisibleTo>(duration);
  action->m_bVisible = visible;
  return action;
}

gx::GxObject* CVisibleTo::copyWithZone(gx::GxZone* zone) {
  CVisibleTo* copy = copyTarget<CVisibleTo>(zone);
  copy->m_bVisible = m_bVisible;
  gx::GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

void CVisibleTo::startWithTarget(gx::GxNode* target) {
  GxActionInterval::startWithTarget(target);
  target->setVisible(m_bVisible);
}
