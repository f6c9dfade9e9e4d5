/*
 * Steps an inner action over and over, beginning the next pass within the same step in which the
 * last one ended, so no frame is lost between passes.
 */
#include "game/ui/CSmRepeatForever.h"

#include "gx/scene/GxNode.h"

CSmRepeatForever* CSmRepeatForever::create(gx::GxActionInterval* action) {
  if (!action) return nullptr;
  auto* repeat = new CSmRepeatForever();
  if (!repeat->initWithAction(action)) {
    repeat->release();
    return nullptr;
  }
  repeat->autorelease();
  return repeat;
}

void CSmRepeatForever::step(float dt) {
  if (m_pTarget && !m_pTarget->isVisible()) return;
  m_pInnerAction->step(dt);
  // Taken before the next pass starts, so the flag still describes the pass that just ended.
  m_bDoneOnce = m_pInnerAction->isDone();
  if (m_bDoneOnce) startNextPass();
}

void CSmRepeatForever::ResetAct() {
  m_bDoneOnce = false;
  m_pInnerAction->startWithTarget(m_pTarget);
}
