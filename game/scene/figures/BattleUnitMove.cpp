// Walking of a battle unit: to a target, along a path and by the pads.
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <cmath>

namespace {

// Two tolerances work together: a step that leaves at most 0.02 to go is put exactly on the
// target, while a walk counts as finished within 0.05 on both axes. A step ending 0.03 short along
// x therefore ends the walk there, without the snap.
constexpr float kMoveEndDistance = 0.05f;
constexpr float kArriveDistance = 0.02f;
constexpr float kPadStep = 0.8f;
constexpr int kFlagRooted = 3;
constexpr int kFlagRooted2 = 16;
constexpr int kFlagHeld = 48;
constexpr int kFlagFrozen = 52;
constexpr int kTutorialMoveOperator = 2;

// Both coordinates within 0.05 map units.
bool IsMoveEnd(const gx::GxPoint& a, const gx::GxPoint& b) {
  return std::fabs(a.x - b.x) < kMoveEndDistance && std::fabs(a.y - b.y) < kMoveEndDistance;
}

bool IsSelf(const CSmBattleUnit* unit) { return GetMyPlayer() == unit; }

gx::GxPoint ClampInto(const gx::GxRect& rect, gx::GxPoint p) {
  if (p.x < rect.getMinX()) p.x = rect.getMinX();
  if (p.x > rect.getMaxX()) p.x = rect.getMaxX();
  if (p.y < rect.getMinY()) p.y = rect.getMinY();
  if (p.y > rect.getMaxY()) p.y = rect.getMaxY();
  return p;
}

}  // namespace

// Starts, retargets or finishes a walk, depending on how near the clamped target is. A refused
// call leaves the old target and m_bMoving as they were; a cast-ready skill other than
// kWalkingSkill still lets the unit turn towards the point.
void CSmBattleUnit::MoveToPos(const gx::GxPoint& pos) {
  if (!IsEnableMove() || m_nBigState == BIG_STATE_DEAD || m_nBigState == BIG_STATE_KNOCKED ||
      m_nBigState == BIG_STATE_STAGGER || IsHaveAttachStateFlag(kFlagRooted) || IsHaveAttachStateFlag(kFlagRooted2)) {
    return;
  }
  // A skill in progress holds the unit, unless it is the one that walks.
  if (!m_IntonateSkills.empty() && !m_IntonateSkills.count(kWalkingSkill)) return;
  if (!m_CastReadySkills.empty() && !m_CastReadySkills.count(kWalkingSkill)) {
    TurnTowards(pos.x);
    return;
  }
  TurnTowards(pos.x);
  gx::GxPoint target = pos;
  gx::GxRect rect;
  if (m_bLimitMove && GetMoveRectInMap(rect)) target = ClampInto(rect, target);
  if (!IsMoveEnd(target, m_tMapPos)) {
    const bool skillAction = m_nCurActType >= OBJ_ACTION_SKILL1 && m_nCurActType <= OBJ_ACTION_SKILL4;
    // A held or frozen unit still gets its walk set up below, only without the run action.
    if (!skillAction && !IsHaveAttachStateFlag(kFlagHeld) && !IsHaveAttachStateFlag(kFlagFrozen)) {
      ChangeAction(OBJ_ACTION_RUN, true);
    }
    m_nMoveEndCount = -1;
    m_tMoveTarget = target;
    m_bMoving = true;
    ComputeMoveDir();
  } else if (!m_bMoving) {
    SetRoleBigState(BIG_STATE_NORMAL);
    m_bMoving = false;
    if (CSmScene* scene = GetScene()) scene->OnPersonMoveEnd(this);
  } else {
    // Already walking and practically there: m_bMoving stays set, so the next UpdatePathMove ends
    // the walk or takes the next path point.
    m_tMoveTarget = target;
    ComputeMoveDir();
    m_nMoveEndCount = 1;
  }
}

void CSmBattleUnit::ComputeMoveDir() {
  const float dx = m_tMoveTarget.x - m_tMapPos.x;
  const float dy = m_tMoveTarget.y - m_tMapPos.y;
  m_fMoveDistance = std::sqrt(dx * dx + dy * dy);
  // A target closer than 0.001 keeps the old direction, which avoids dividing by zero;
  // UpdatePathMove snaps so short a distance onto the target anyway.
  if (m_fMoveDistance > 0.001f) m_tMoveDir = gx::GxPoint(dx / m_fMoveDistance, dy / m_fMoveDistance);
}

void CSmBattleUnit::UpdatePathMove(float dt) {
  if (!m_bMoving) return;
  const gx::GxPoint step(m_tMoveDir.x * m_fSpeed * dt, m_tMoveDir.y * m_fSpeed * dt);
  gx::GxPoint next(m_tMapPos.x + step.x, m_tMapPos.y + step.y);
  // A long step takes the remaining distance below zero: 0.1 to go with a step of 0.15 gives
  // -0.05, and the next line puts the unit back on the target instead of past it.
  m_fMoveDistance -= std::sqrt(step.x * step.x + step.y * step.y);
  if (m_fMoveDistance <= kArriveDistance) next = m_tMoveTarget;
  SetMapPos(next, true);
  if (IsMoveEnd(next, m_tMoveTarget)) {
    if (!m_Path.empty()) {
      const std::vector<gx::GxPoint> rest = m_Path;
      MoveToNextPathPoint(rest);
    } else {
      m_bMoving = false;
      m_nMoveEndCount = -1;
      if (CSmScene* scene = GetScene()) scene->OnPersonMoveEnd(this);
      SetRoleBigState(BIG_STATE_NORMAL);
    }
    // A player holds the point it reached against other units' walks.
    if (IsPlayer()) GetBattleUnitHooks().SetOccupiedPoint(GetCRID(), m_tMapPos);
  }
}

// Takes the first point off the path and walks to it. While the own player's tutorial step is cut,
// m_Path and m_bMoving stay untouched, so a walking unit waits at its point and UpdatePathMove
// asks again next frame.
void CSmBattleUnit::MoveToNextPathPoint(const std::vector<gx::GxPoint>& points) {
  if (IsSelf(this) && GetBattleUnitHooks().IsTutorialStepCut()) return;
  m_Path = points;
  if (m_Path.empty()) {
    ResetToNormalState();
    return;
  }
  const gx::GxPoint first = m_Path.front();
  m_Path.erase(m_Path.begin());
  MoveToPos(first);
}

// Turns an angle in radians into a target 0.8 map units away: from (10, 5), angle 0 gives (10.8,
// 5). The clamp applies here whatever m_bLimitMove says.
void CSmBattleUnit::MoveByAngle(float angle) {
  gx::GxPoint target(m_tMapPos.x + kPadStep * std::cos(angle), m_tMapPos.y + kPadStep * std::sin(angle));
  gx::GxRect rect;
  if (GetMoveRectInMap(rect)) target = ClampInto(rect, target);
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  if (IsSelf(this) && hooks.IsTutorialStepCut() && hooks.GetTutorialOperator() != kTutorialMoveOperator) return;
  MoveToPos(target);
  const CSmScene* scene = GetScene();
  if (!scene || !scene->IsBattleMission()) hooks.SendSelfMove(target);
}
