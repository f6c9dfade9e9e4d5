/*
 * Takes a unit from an idle wait through the search for the nearest enemy to a skill request, and
 * fills the machine with its states. The states pass work on through shared data: the search
 * writes the target's tag to the unit and has a skill chosen, and the attack copies both on entry.
 * CheckTransitions answers with the state's own id to stay or with another id to move on, so the
 * timers and flags kept by Enter and Update decide when a state ends.
 */
#include "game/combat/ai/AIStates.h"

#include "game/combat/ai/CAIControl.h"
#include "game/combat/ai/CAIMachine.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/Random.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/base/GxScratchList.h"

#include <algorithm>
#include <memory>

namespace {

// Dead, flying after a knock-up or staggering: no searching, no attacking.
bool IsOutOfAction(const CSmBattleUnit& unit) {
  const uint8_t state = unit.GetRoleBigState();
  return state == BIG_STATE_DEAD || state == BIG_STATE_KNOCKED || state == BIG_STATE_STAGGER;
}

}  // namespace

void CAIIdeState::Enter() {
  CSmBattleUnit* self = Self();
  if (self && !self->IsPlayer()) {
    const float rate = m_pControl->GetAIRateCfg();
    // The wait gets shorter as the rate rises: with a spread of 2, a rate of 0.25 draws from 0.5
    // to 2, and a rate of 1 leaves exactly 0.5.
    m_fTimer = RandFloat(0.5f, m_pControl->GetIdleSpread() * (1 - rate) + 0.5f);
  } else {
    // Players do not wait: CheckTransitions sees a timer of 0 and goes on to the search.
    m_fTimer = 0;
  }
}

int CAIIdeState::CheckTransitions() { return m_fTimer <= 0 ? CAIControl::kApproachState : m_nID; }

void CAIAprroach::Enter() {
  // A tag of -1 means no target. Update searches only while it is -1, so an old tag kept here
  // would block the search.
  if (CSmBattleUnit* self = Self()) self->SetTargetTag(-1);
  m_fSearchTimer = m_pControl->GetSearchInterval();
  m_nSearchesLeft = kSearches;
}

void CAIAprroach::Exit() {
  // Puts the next search far off until Enter sets the real interval again.
  m_fSearchTimer = 100000;
  m_nSearchesLeft = 0;
}

void CAIAprroach::Init() {
  Exit();
  if (CSmBattleUnit* self = Self()) self->SetTargetTag(-1);
}

void CAIAprroach::Update(float dt) {
  CSmBattleUnit* self = Self();
  if (!self || self->GetTargetTag() != -1 || IsOutOfAction(*self)) return;
  if (m_fSearchTimer >= 0) m_fSearchTimer -= dt;
  if (m_fSearchTimer < 0) Search();
}

void CAIAprroach::Search() {
  CSmBattleUnit* self = Self();
  const float radius = m_pControl->GetSearchRadius();
  // Holds the squared distance of the nearest match so far. It starts at the radius, so a unit
  // exactly on the circle is passed over, and of two equally near units the first one wins.
  float best = radius * radius;
  m_fSearchTimer = m_pControl->GetSearchInterval();
  CSmBattleUnit* found = nullptr;
  gx::GxScratchList<CSmPerson*> persons;
  const gx::GxPoint at = self->GetMapPos();
  if (CSmScene* scene = GetScene()) scene->GetPersonsInCircle(at.x, at.y, radius, *persons);
  for (CSmPerson* person : *persons) {
    CSmBattleUnit* unit = person->AsBattleUnit();
    if (!unit || unit == self) continue;
    const gx::GxPoint there = unit->GetMapPos();
    const float d2 = (there.x - at.x) * (there.x - at.x) + (there.y - at.y) * (there.y - at.y);
    if (d2 >= best || unit->IsInDeathState() || unit->IsHitDownOnFloor()) continue;
    if (!BattleUnitSkillCommonManager::IsVisibleTo(unit, self) || !self->IsEnemy(unit)) continue;
    // Two players of one camp spare each other even where IsEnemy has let the pair through.
    if (self->IsPlayer() && unit->IsPlayer() && unit->GetGodCamp() == self->GetGodCamp()) continue;
    found = unit;
    best = d2;
  }
  if (found) {
    self->SetTargetTag(static_cast<int32_t>(found->GetCRID()));
    ChooseSkill(found, false);
  }
  --m_nSearchesLeft;
}

int CAIAprroach::RollNextState() {
  const float rate = m_pControl->GetAIRateCfg();
  // A unit without aggressiveness never attacks straight from a search,
  // even on a draw of exactly 0.
  if (RandFloat(0, 1) > rate || rate <= 0) {
    // With a rate of 0.25 and even draws, three in four rolls land here. The limit is then 0.5, so
    // half of them idle and half patrol. A rate above 0.5 raises the limit and makes idling rarer
    // still.
    return RandFloat(0, 1) > std::max(rate, 0.5f) ? CAIControl::kIdleState : m_pControl->GetPatrolStateID();
  }
  return ChosenSkillInRange(Target()) ? CAIControl::kAttackState : m_pControl->GetPatrolStateID();
}

int CAIAprroach::CheckTransitions() {
  CSmBattleUnit* self = Self();
  if (!self || m_nSearchesLeft < 0) return CAIControl::kIdleState;
  if (self->GetTargetTag() == -1) return m_nID;
  if (!Target()) return CAIControl::kIdleState;
  return RollNextState();
}

// Finds the target by the tag copied on entry, not by the unit's current one. It is looked up anew
// on each call, so a target that has left the scene gives null instead of a stale pointer.
CSmBattleUnit* CAIAttackState::StateTarget() const {
  CSmScene* scene = GetScene();
  if (!scene || m_nTargetTag == -1) return nullptr;
  CSmPerson* target = scene->GetPersonByTag(static_cast<uint32_t>(m_nTargetTag));
  return target ? target->AsBattleUnit() : nullptr;
}

void CAIAttackState::Enter() {
  CSmBattleUnit* self = Self();
  m_nTargetTag = self ? self->GetTargetTag() : -1;
  m_nSkill = m_pControl->GetChosenSkill();
  m_bDone = false;
}

void CAIAttackState::Exit() {
  m_nTargetTag = -1;
  m_nSkill = UINT32_MAX;
  m_bDone = false;
}

void CAIAttackState::Update(float) {
  CSmBattleUnit* self = Self();
  // While the unit is knocked up or staggering, m_bDone stays false, so the state waits and
  // attacks after the recovery.
  if (!self || m_bDone || m_nTargetTag == -1 || IsOutOfAction(*self)) return;
  CSmBattleUnit* target = StateTarget();
  int diff = 0;
  if (!target || target->IsInDeathState() || target->IsHitDownOnFloor() ||
      !m_pControl->IsSkillInRange(m_nSkill, target, diff)) {
    // Giving up counts as done too; otherwise CheckTransitions would hold the unit here for good.
    m_bDone = true;
    return;
  }
  if (self->IsPlayer()) FaceX(target->GetMapPos().x);
  self->SetTargetTag(m_nTargetTag);
  // The combo and the button's cool-down move on only when the request is accepted. A refusal
  // still ends this attempt.
  if (GetBattleUnitHooks().RequestUseSkill(*self, m_nSkill)) {
    self->AdvanceCombo();
    if (IsMyPlayer(self)) GetClientSkillSystem().StartSkillButtonCoolDown(self, m_nSkill);
  }
  m_bDone = true;
}

int CAIAttackState::RollNextState() {
  int diff = 0;
  return RollAfterTest(m_pControl->IsSkillInRange(m_nSkill, StateTarget(), diff));
}

int CAIAttackState::CheckTransitions() {
  if (!m_bDone) return m_nID;
  CSmBattleUnit* target = StateTarget();
  if (!target || target->IsHitDownOnFloor() || target->IsInDeathState()) return CAIControl::kApproachState;
  const int next = RollNextState();
  // Patrolling and attacking again both go by the chosen skill, so it is renewed before either.
  if (next == m_pControl->GetPatrolStateID() || next == m_nID) ChooseSkill(target, true);
  if (next == m_nID) {
    // Staying does not pass through Enter, so the new skill is copied and the flag cleared here.
    // With the flag left set, Update would return early each time.
    m_nSkill = m_pControl->GetChosenSkill();
    m_bDone = false;
  }
  return next;
}

void AddAIStates(CAIMachine& machine, CAIControl* control) {
  machine.AddState(std::make_unique<CAIIdeState>(control));
  machine.AddState(std::make_unique<CAIAprroach>(control));
  machine.AddState(std::make_unique<CAIPatrol>(control));
  machine.AddState(std::make_unique<CAIAttackState>(control));
  machine.AddState(std::make_unique<CAIGamePassState>(control));
  machine.AddState(std::make_unique<CAIYisPatrol>(control));
  machine.AddState(std::make_unique<CCampPatrol>(control));
  machine.AddState(std::make_unique<CStonePatrol>(control));
  machine.AddState(std::make_unique<CWaitDiePatrol>(control));
  machine.AddState(std::make_unique<CPickDropItem>(control));
}
