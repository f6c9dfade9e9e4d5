/*
 * Picks points for units to walk to: near a target, level with it, after the player, or across the
 * map. Enter chooses a point and marks it through Occupy, and Update orders the move. The patrols
 * built on the point list stay in their state until the list is empty, and only then roll for what
 * comes next. The camp and stone patrols keep a single point of their own and test distances
 * instead.
 */
#include "game/combat/ai/AIPoints.h"
#include "game/combat/ai/AIStates.h"
#include "game/combat/ai/CAIControl.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <cmath>

namespace {

constexpr float kReachedDistance = 0.5f;
constexpr float kStepDistance = 1.5f;
// Compared with a squared distance, so following ends within about 1.41 of the player.
constexpr float kFollowSquared = 2.0f;
constexpr float kStoneRight = 13.0f;
constexpr float kStoneLeft = -3.0f;

float Distance(const gx::GxPoint& a, const gx::GxPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

float DistanceSquared(const gx::GxPoint& a, const gx::GxPoint& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace

void CAIPatrolBase::SetSinglePoint(const gx::GxPoint& point) {
  m_Points.assign(1, point);
  Occupy(point);
}

void CAIPatrolBase::FollowPoints() {
  CSmBattleUnit* self = Self();
  if (!self || m_Points.empty()) return;
  // A unit that stops farther away than this keeps its point and is ordered to move again, so the
  // limit must not be smaller than the accuracy of a walk.
  if (Distance(m_Points.front(), self->GetMapPos()) <= kReachedDistance) {
    m_Points.erase(m_Points.begin());
  } else if (!self->IsMoving()) {
    self->MoveToPos(m_Points.front());
  }
}

void CAIPatrolBase::Exit() {
  MaybeFaceTarget();
  m_Points.clear();
}

int CAIPatrolBase::RollNextState() { return RollAfterTest(ChosenSkillInRange(Target())); }

int CAIPatrolBase::CheckTransitions() {
  // A walk goes on to its point even when the target has left the map.
  if (!m_Points.empty()) return m_nID;
  if (!Target()) return CAIControl::kIdleState;
  const int next = RollNextState();
  // The list is empty here, so without a new point the unit would stand still and roll again at
  // the next check.
  if (next == m_nID) MakePatrolPoint();
  return next;
}

void CAIPatrol::MakePatrolPoint() {
  CSmBattleUnit* self = Self();
  CSmBattleUnit* target = Target();
  if (!self || !target) return;
  const gx::GxPoint at = self->GetMapPos();
  gx::GxRect rect;
  m_pControl->GetSkillAttackRect(target->GetMapPos(), rect);
  gx::GxPoint goal = at;
  // When no free point turns up, the unit's own place becomes the goal. The distance is then 0,
  // and FollowPoints drops the point at once.
  if (!PickFreePointInRect(rect, at, goal)) goal = at;
  gx::GxPoint point = goal;
  // A far goal is approached one step at a time, so that each roll between steps can aim at the
  // target's new place. With the goal 6 away, the step is only 1.2 to 1.6 along x before clamping.
  if (Distance(at, goal) > kStepDistance) {
    gx::GxRect move;
    if (!GetSceneMoveRectInMap(move) || !PickStepPoint(move, at, goal, m_pControl->GetAIRateCfg(), point)) point = at;
  }
  SetSinglePoint(point);
}

void CAIPatrol::Enter() {
  MakePatrolPoint();
  m_fStepTimer = m_pControl->GetStepInterval();
}

// Follows its point on every update, without waiting for the step timer as CAIYisPatrol does.
void CAIPatrol::Update(float) {
  m_fStepTimer = m_pControl->GetStepInterval();
  FollowPoints();
}

void CAIYisPatrol::MakePatrolPoint() {
  CSmBattleUnit* self = Self();
  CSmBattleUnit* target = Target();
  if (!self || !target) return;
  // Changes only the row: a unit at (4, 1) with its target at (9, 3) walks to (4, 3).
  SetSinglePoint(gx::GxPoint(self->GetMapPos().x, target->GetMapPos().y));
}

void CAIYisPatrol::Enter() {
  MakePatrolPoint();
  m_fStepTimer = m_pControl->GetStepInterval();
}

void CAIYisPatrol::Update(float dt) {
  if (StepDue(m_fStepTimer, dt)) FollowPoints();
}

void CCampPatrol::MakeFollowPoint() {
  CSmBattleUnit* self = Self();
  CSmPerson* own = GetMyPlayer();
  if (!self || !own) return;
  m_tFollow = gx::GxPoint(own->GetMapPos().x, self->GetMapPos().y);
  Occupy(m_tFollow);
}

void CCampPatrol::Enter() {
  MakeFollowPoint();
  m_fStepTimer = m_pControl->GetStepInterval();
}

void CCampPatrol::Update(float dt) {
  CSmBattleUnit* self = Self();
  if (self && StepDue(m_fStepTimer, dt) && !self->IsMoving()) self->MoveToPos(m_tFollow);
}

int CCampPatrol::CheckTransitions() {
  // Refreshed at each check, because Update walks to the stored point and would otherwise head for
  // where the player stood on entry.
  MakeFollowPoint();
  CSmBattleUnit* self = Self();
  CSmPerson* own = GetMyPlayer();
  if (!self || !own) return m_nID;
  if (DistanceSquared(self->GetMapPos(), own->GetMapPos()) > kFollowSquared) return m_nID;
  return CAIControl::kApproachState;
}

void CStonePatrol::MakeRunPoint() {
  CSmBattleUnit* self = Self();
  CSmPerson* own = GetMyPlayer();
  if (!self || !own) return;
  const gx::GxPoint at = self->GetMapPos();
  // Runs towards the player's side and on to a fixed x: from x 5 with the player at 8, the goal is
  // x 13. Equal x counts as right.
  const bool right = at.x <= own->GetMapPos().x;
  self->SetPersonDir(right ? 1 : 0);
  m_tRun = gx::GxPoint(right ? kStoneRight : kStoneLeft, at.y);
  Occupy(m_tRun);
}

void CStonePatrol::Enter() {
  MakeRunPoint();
  m_fStepTimer = m_pControl->GetStepInterval();
}

void CStonePatrol::Update(float dt) {
  CSmBattleUnit* self = Self();
  if (!self || !StepDue(m_fStepTimer, dt)) return;
  const gx::GxPoint at = self->GetMapPos();
  const bool away = std::fabs(at.x - m_tRun.x) > 1.0f || std::fabs(at.y - m_tRun.y) > 1.0f;
  if (away || !self->IsMoving()) self->MoveToPos(m_tRun);
}

int CStonePatrol::CheckTransitions() {
  CSmBattleUnit* self = Self();
  if (!self || !GetMyPlayer()) return m_nID;
  const gx::GxPoint at = self->GetMapPos();
  // The casts cut towards zero, so less than 1 off on both axes counts as arrived: x 12.2 against
  // 13 gives 0, while 12 gives -1.
  const bool arrived = static_cast<int>(at.x - m_tRun.x) == 0 && static_cast<int>(at.y - m_tRun.y) == 0;
  return arrived ? 10 : m_nID;
}

void CWaitDiePatrol::Enter() { m_fStepTimer = m_pControl->GetStepInterval(); }
