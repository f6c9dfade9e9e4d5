/*
 * Flies a looping effect along a straight line by interpolating between start and target over a
 * duration. Both points must be set before SetMoveSpeed, which turns their distance into that
 * duration. PlayEffect then schedules UpdateMove, which leaves the parent on arrival.
 */
#include "game/scene/animation/CSmEffectMove.h"

#include "game/ui/CreateLayer.h"
#include "game/scene/animation/LeaveParent.h"
#include "gx/base/GxPointFunctions.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

CSmEffectMove* CSmEffectMove::create() { return CreateLayer<CSmEffectMove>(); }

void CSmEffectMove::SetMoveSpeed(float pointsPerSecond) {
  m_fDuration = pointsPerSecond > 0 ? gx::gxpDistance(m_tPos, m_tTarget) / pointsPerSecond : 0;
}

void CSmEffectMove::PlayEffect(const std::string& name) {
  CSmEffectForever::PlayEffect(name);
  schedule(gx::gxSelector(&CSmEffectMove::UpdateMove));
  Face(m_tPos, m_tTarget);
  m_tPrevPos = m_tPos;
}

void CSmEffectMove::Face(const gx::GxPoint& from, const gx::GxPoint& to) {
  // Equal points give no direction, so the sprite keeps the rotation it has.
  if (!m_pSprite || (from.x == to.x && from.y == to.y)) return;
  // The engine turns clockwise; the angle of the way is counter-clockwise.
  m_pSprite->setRotation(-gx::gxpToAngle(gx::GxPoint(to.x - from.x, to.y - from.y)) * kDegreesPerRadian);
}

void CSmEffectMove::UpdateMove(float dt) {
  // The cap keeps a long frame from carrying the effect past the target. Flying from x 100 to 300
  // in 2 seconds, 0.5 seconds elapsed gives 100 + 200 * 0.5 / 2 = 150.
  m_fElapsed = std::min(m_fElapsed + dt, m_fDuration);
  gx::GxPoint position = m_tTarget;
  if (m_fDuration > 0) {
    position.x = m_tPos.x + (m_tTarget.x - m_tPos.x) * m_fElapsed / m_fDuration;
    position.y = m_tPos.y + (m_tTarget.y - m_tPos.y) * m_fElapsed / m_fDuration;
  }
  Face(m_tPrevPos, position);
  m_tPrevPos = position;
  setPosition(position);
  if (m_fElapsed < m_fDuration) return;
  unschedule(gx::gxSelector(&CSmEffectMove::UpdateMove));
  LeaveParent(this);
}
