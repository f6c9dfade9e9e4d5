/*
 * Steps the inner action itself to learn when a pass ends: step feeds it time until it is done,
 * then holds the last frame or starts and counts another pass, and ResetAct clears that record.
 */
#include "game/scene/animation/CSmActionCtrlForever.h"

#include "gx/scene/GxNode.h"
#include "gx/sprites/GxAnimate.h"

CSmActionCtrlForever* CSmActionCtrlForever::create(gx::GxActionInterval* action) {
  if (!action) return nullptr;
  auto* control = new CSmActionCtrlForever();
  control->initWithAction(action);
  control->m_pAnimate = dynamic_cast<gx::GxAnimate*>(action);
  control->autorelease();
  return control;
}

void CSmActionCtrlForever::step(float dt) {
  if (m_pTarget && !m_pTarget->isVisible()) return;
  if (m_bPlayedOnce && !m_bLoop) return;  // held on the last frame
  m_pInnerAction->step(dt);
  if (!m_pInnerAction->isDone()) return;
  m_bPlayedOnce = true;
  if (!m_bLoop) return;
  ++m_nNewPasses;
  startNextPass();
}

void CSmActionCtrlForever::ResetAct() {
  m_bPlayedOnce = false;
  m_nNewPasses = 0;
  if (!m_pTarget) return;
  m_pInnerAction->startWithTarget(m_pTarget);
  // Stepping the inner action directly gets past the visibility check in step, so a hidden sprite
  // is reset too.
  m_pInnerAction->step(0.0f);
}

int CSmActionCtrlForever::GetCurFrame() const {
  return m_pAnimate ? m_pAnimate->GetNextFrame() - 1 : -1;
}
