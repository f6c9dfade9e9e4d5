/*
 * Walks a unit to a goal taken on entry: a spot that depends on the scene's state, or the nearest
 * drop pack. Update orders the walk again whenever the unit stands still short of the goal. The
 * walk to a spot ends on arrival, the one to a pack only when the scene no longer has that pack.
 */
#include "game/combat/ai/AIStates.h"
#include "game/combat/ai/CAIControl.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/scene/figures/CSmNpc.h"
#include "gx/base/GxArray.h"

#include <cmath>

namespace {

// Already squared, a distance of about 0.45, whereas kPackReached is a plain distance and is
// squared where it is used.
constexpr float kArrivedSquared = 0.2f;
constexpr float kExitDelay = 2.5f;
constexpr float kPackReached = 0.25f;

float DistanceSquared(const gx::GxPoint& a, const gx::GxPoint& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The exit of a cleared stage: the first NPC of the person layer that is
// the stage's exit transfer point.
CSmNpc* FindStageExit(const CSmScene& scene) {
  gx::GxNode* layer = scene.GetPersonLayer();
  if (!layer || !layer->getChildren()) return nullptr;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* npc = dynamic_cast<CSmNpc*>(object);
    if (npc && npc->IsTransPoint() == CSmNpc::kExitTransferPoint) return npc;
  }
  return nullptr;
}

}  // namespace

void CAIGamePassState::Enter() {
  m_fDelay = 0;
  CSmScene* scene = GetScene();
  if (!scene) return;
  switch (scene->GetSceneState()) {
    case 2:
      m_tGoal = gx::GxPoint(11, 1.5f);
      break;
    case 4:
      m_tGoal = gx::GxPoint(18, 1.5f);
      break;
    case 6:
      if (CSmNpc* exit = FindStageExit(*scene)) {
        // Only this case holds the walk back: Update has to run the delay down to 0 before it
        // orders a move.
        m_fDelay = kExitDelay;
        m_tGoal = exit->GetMapPos();
      }
      break;
    case 7:
      m_tGoal = gx::GxPoint(23, 3.5f);
      break;
    default:
      break;
  }
}

void CAIGamePassState::Exit() {
  m_fDelay = 0;
  m_tGoal = gx::GxPoint(-1, -1);
}

void CAIGamePassState::Update(float dt) {
  m_fDelay -= dt;
  CSmBattleUnit* self = Self();
  if (m_fDelay > 0 || !self || self->IsMoving()) return;
  if (DistanceSquared(self->GetMapPos(), m_tGoal) >= kArrivedSquared) self->MoveToPos(m_tGoal);
}

int CAIGamePassState::CheckTransitions() {
  CSmBattleUnit* self = Self();
  if (!self || self->IsMoving()) return m_nID;
  // Uses the same limit as Update, so a unit standing still is either sent on or released to idle,
  // with no gap between the two.
  return DistanceSquared(self->GetMapPos(), m_tGoal) < kArrivedSquared ? CAIControl::kIdleState : m_nID;
}

void CPickDropItem::Init() {
  m_nPackID = UINT32_MAX;
  m_tPack = gx::GxPoint(0, 0);
}

void CPickDropItem::Enter() {
  CSmBattleUnit* self = Self();
  CSmScene* scene = GetScene();
  if (!self || !scene) return;
  // With no pack found, the id keeps its former value, and CheckTransitions ends the state unless
  // a pack with that id exists.
  if (CSmDropPack* pack = scene->GetNearestDropPack(self->GetMapPos())) {
    m_nPackID = pack->GetCRID();
    m_tPack = pack->GetPos();
  }
}

void CPickDropItem::Update(float) {
  CSmBattleUnit* self = Self();
  if (!self || self->IsMoving()) return;
  // Within 0.25 of the pack the unit just stands and waits; being there does not end the state.
  if (DistanceSquared(self->GetMapPos(), m_tPack) >= kPackReached * kPackReached) self->MoveToPos(m_tPack);
}

int CPickDropItem::CheckTransitions() {
  CSmScene* scene = GetScene();
  // The pack is looked up by id: once it is picked up or gone, the walk ends.
  if (!Self() || !scene || !scene->GetDropPack(m_nPackID)) return CAIControl::kIdleState;
  return m_nID;
}
