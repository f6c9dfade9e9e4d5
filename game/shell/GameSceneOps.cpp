#include "game/shell/GameSceneOps.h"

#include "game/dialogs/main/TutorialHooks.h"
#include "game/scene/CSmScene.h"

void CGameUnitHooks::SendSelfMove(const gx::GxPoint& target) {
  CSmScene* scene = GetScene();
  CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (self) scene->RequestMove(self, target);
}

void CGameMissionSceneOps::GoToNpc(int npcId) {
  if (CSmScene* scene = GetScene()) scene->GoToNpc(npcId);
}

bool CGameUnitHooks::IsTutorialStepCut() {
  const auto& cut = GetTutorialHooks().m_IsCurStepCut;
  return cut && cut();
}

int CGameUnitHooks::GetTutorialOperator() {
  const auto& operation = GetTutorialHooks().m_GetCurOperatorOP;
  return operation ? operation() : 0;
}
