/*
 * Runs the states of one fighter: each Update settles which state comes next, switches at most
 * once and then steps whichever state is current, so a new state gets its first step in the frame
 * it is entered. An override from the stage or nearby loot goes before the state's own wish.
 */
#include "game/combat/ai/CAIMachine.h"

#include "game/combat/ai/CAIControl.h"
#include "game/combat/ai/CAIState.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmBattleUnit.h"

namespace {

constexpr int kGamePassState = 5;
constexpr int kPickDropState = 11;
constexpr int kWaitDieState = 10;

bool IsStageCleared(int sceneState) {
  return sceneState == 2 || sceneState == 4 || sceneState == 6 || sceneState == 7;
}

}  // namespace

CAIMachine::~CAIMachine() = default;

void CAIMachine::AddState(std::unique_ptr<CAIState> state) {
  if (state) m_States.push_back(std::move(state));
}

bool CAIMachine::SetGoalByID(int id) {
  CAIState* state = GetState(id);
  if (!state) return false;
  m_pGoal = state;
  return true;
}

CAIState* CAIMachine::GetState(int id) const {
  for (const std::unique_ptr<CAIState>& state : m_States) {
    if (state->GetID() == id) return state.get();
  }
  return nullptr;
}

void CAIMachine::SwitchTo(CAIState* state) {
  if (m_pCurrent) m_pCurrent->Exit();
  m_pCurrent = state;
  // The id is set before Enter, so it already names the new state while that state is entering.
  m_nCurStateID = state ? state->GetID() : 0;
  if (m_pCurrent) m_pCurrent->Enter();
}

void CAIMachine::Reset() {
  if (m_pCurrent) m_pCurrent->Exit();
  m_pCurrent = m_pDefault;
  m_nCurStateID = m_pCurrent ? m_pCurrent->GetID() : 0;
  // Init runs between Exit and Enter because it wipes the states' values; after Enter it would
  // undo what the state has just set up.
  for (const std::unique_ptr<CAIState>& state : m_States) state->Init();
  if (m_pCurrent) m_pCurrent->Enter();
}

void CAIMachine::SetCurStateByID(int id) {
  CAIState* state = GetState(id);
  if (!state) return;
  // As the default changes too, a later Reset returns to this state instead of idle.
  m_pDefault = state;
  SwitchTo(state);
}

int CAIMachine::GetOverrideStateID() const {
  CSmBattleUnit* self = m_pControl ? m_pControl->GetSelf() : nullptr;
  CSmPerson* own = GetMyPlayer();
  if (!self || own != self) return 0;
  CSmScene* scene = GetScene();
  if (!scene) return 0;
  if (IsStageCleared(scene->GetSceneState())) return kGamePassState;
  if (HasDropPackInReach(*self)) return kPickDropState;
  return 0;
}

bool CAIMachine::HasDropPackInReach(const CSmBattleUnit& unit) {
  CSmScene* scene = GetScene();
  return scene && scene->GetNearestDropPack(unit.GetMapPos());
}

bool CAIMachine::IsWaitDie() const { return m_pCurrent && m_pCurrent->GetID() == kWaitDieState; }

void CAIMachine::Update(float dt) {
  if (!m_pCurrent) {
    m_pCurrent = m_pDefault;
    if (!m_pCurrent) return;
    m_nCurStateID = m_pCurrent->GetID();
  }
  CAIState* current = m_pCurrent;
  const int forced = GetOverrideStateID();
  // A state that is itself the override is still asked and may leave, though the override can
  // bring it back next frame. An id that no state has, such as 0, fails SetGoalByID and the
  // current state goes on.
  m_nGoalID = (forced == 0 || forced == current->GetID()) ? current->CheckTransitions() : forced;
  if (m_nGoalID != current->GetID() && SetGoalByID(m_nGoalID)) SwitchTo(m_pGoal);
  m_pCurrent->Update(dt);
}
