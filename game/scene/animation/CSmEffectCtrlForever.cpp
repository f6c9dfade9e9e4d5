/*
 * Loops an inner action and sets a flag when a pass ends; the loop runs on regardless, so a caller
 * that polls the flag decides when to call ResetAct.
 */
#include "game/scene/animation/CSmEffectCtrlForever.h"

#include "gx/scene/GxNode.h"

CSmEffectCtrlForever* CSmEffectCtrlForever::create(gx::GxActionInterval* action) {
  if (!action) return nullptr;
  auto* control = new CSmEffectCtrlForever();
  control->initWithAction(action);
  control->autorelease();
  return control;
}

void CSmEffectCtrlForever::startWithTarget(gx::GxNode* target) {
  m_bPlayedOnce = false;
  gx::GxRepeatForever::startWithTarget(target);
}

void CSmEffectCtrlForever::step(float dt) {
  // Time that passes while the node is hidden is dropped, not caught up later.
  if (m_pTarget && !m_pTarget->isVisible()) return;
  m_pInnerAction->step(dt);
  if (!m_pInnerAction->isDone()) return;
  m_bPlayedOnce = true;
  startNextPass();
}

void CSmEffectCtrlForever::ResetAct() {
  m_bPlayedOnce = false;
  if (!m_pTarget) return;
  m_pInnerAction->startWithTarget(m_pTarget);
  m_pInnerAction->step(0.0f);
}
