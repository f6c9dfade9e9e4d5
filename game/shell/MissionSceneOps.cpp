/*
 * Forwards the game layer's requests to the running scene, looked up anew on each call; without
 * one, nothing happens or the answer is false.
 */
#include "game/shell/MissionSceneOps.h"

#include "game/mission/CSmMissionScene.h"

void CGameMissionSceneOps::GoToNpc(int npcId) {
  if (CSmScene* scene = GetScene()) scene->GoToNpc(npcId);
}

bool CGameMissionSceneOps::IsDeadWar() {
  CSmMissionScene* scene = GetMissionScene();
  return scene && scene->IsDeadWar();
}

void CGameMissionSceneOps::ResetDeadWarWaves() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->ResetDeadWarWaves();
}
