/*
 * Drives a bar's zoom as an interval action: startWithTarget takes the start factor from the bar,
 * and update sets a linear mix by elapsed share, so from 1.0 to 0.4 at time 0.5 it sets 0.7.
 */
#include "game/dialogs/battle/CBloodScaleTo.h"

#include "game/ui/CSmUIImageZoom.h"

CBloodScaleTo* CBloodScaleTo::create(float duration, float target) {
  CBloodScaleTo* action = createInterval<CBloodScaleTo>(duration);
  action->m_fTo = target;
  return action;
}

gx::GxObject* CBloodScaleTo::copyWithZone(gx::GxZone* zone) {
  CBloodScaleTo* copy = copyTarget<CBloodScaleTo>(zone);
  // Only the goal is carried over here; startWithTarget reads m_fFrom anew from the bar.
  copy->m_fTo = m_fTo;
  gx::GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

void CBloodScaleTo::startWithTarget(gx::GxNode* target) {
  GxActionInterval::startWithTarget(target);
  if (auto* bar = dynamic_cast<CSmUIImageZoom*>(target)) m_fFrom = bar->getScale();
}

void CBloodScaleTo::update(float time) {
  if (auto* bar = dynamic_cast<CSmUIImageZoom*>(m_pTarget)) bar->setZoomScale(m_fFrom + (m_fTo - m_fFrom) * time);
}
