#include "game/shell/GameSceneOps.h"

#include "game/scene/CSmScene.h"

void CGameUnitHooks::SendSelfMove(const gx::GxPoint& target) {
  CSmScene* scene = GetScene();
  CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (self) scene->RequestMove(self, target);
}

void CGameMissionSceneOps::GoToNpc(int npcId) {
  if (CSmScene* scene = GetScene()) scene->GoToNpc(npcId);
}
