/*
 * Carries requests from battle units, skill effects and the NPC walk to the scene, the mission
 * scene or the tutorial hooks. The target is looked up again on each call and no pointer is kept,
 * so a change of scene needs no notice here. Without a target a command does nothing, and a query
 * answers with a fallback: false, 0, -1 or null.
 */
#include "game/shell/GameSceneOps.h"

#include "game/dialogs/main/TutorialHooks.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/mission/CSmMissionScene.h"

// Needs both a scene and an own player in it. The move is requested from the scene; the figure's
// position is not changed here.
void CGameUnitHooks::SendSelfMove(const gx::GxPoint& target) {
  CSmScene* scene = GetScene();
  CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (self) scene->RequestMove(self, target);
}

// No test for a dead war is made here: a unit reported while a mission scene exists is passed on
// whatever the mission's type.
void CGameUnitHooks::OnUnitDead(CSmBattleUnit& unit) {
  if (CSmMissionScene* scene = GetMissionScene()) scene->OnDeadWarPersonDead(&unit);
}

// The wave is chosen by the unit's refresh ID and placed at its map position, facing its way.
// False can mean no mission scene or the scene's own refusal.
bool CGameUnitHooks::SpawnFollowUpMonster(CSmBattleUnit& unit) {
  CSmMissionScene* scene = GetMissionScene();
  if (!scene) return false;
  const gx::GxPoint at = unit.GetMapPos();
  return scene->SpawnFollowWave(unit.GetRefreshExcelID(), at.x, at.y, unit.GetPersonDir());
}

int CGameUnitHooks::GetMissionType() {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->GetMissionType() : 0;
}

// Without a mission scene the ID is -1, while the mission type falls back to 0.
int CGameUnitHooks::GetMissionID() {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->GetMissionID() : -1;
}

void CGameUnitHooks::AbortMission() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->AbortMission();
}

void CGameUnitHooks::FinishMission() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->FinishMission();
}

// A mission scene alone is not enough: one that is not a battle mission also answers false.
bool CGameEffectHandlers::HasMissionScene() {
  CSmMissionScene* scene = GetMissionScene();
  return scene && scene->IsBattleMission();
}

void CGameEffectHandlers::OnWaveMonsterDead(uint32_t refreshId) {
  if (CSmMissionScene* scene = GetMissionScene()) scene->OnWaveMonsterDead(refreshId);
}

bool CGameEffectHandlers::IsDeadWar() {
  CSmMissionScene* scene = GetMissionScene();
  return scene && scene->IsDeadWar();
}

CSmNpcSummon* CGameEffectHandlers::CreateSummon(int monsterId, int level) {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->CreateSummon(monsterId, level, false) : nullptr;
}

void CGameMissionSceneOps::GoToNpc(int npcId) {
  if (CSmScene* scene = GetScene()) scene->GoToNpc(npcId);
}

// The hook may not be installed, and calling an empty one would fail, so it is tested first; unset
// reads as not cut.
bool CGameUnitHooks::IsTutorialStepCut() {
  const auto& cut = GetTutorialHooks().m_IsCurStepCut;
  return cut && cut();
}

int CGameUnitHooks::GetTutorialOperator() {
  const auto& operation = GetTutorialHooks().m_GetCurOperatorOP;
  return operation ? operation() : 0;
}

bool CGameMissionSceneOps::IsDeadWar() {
  CSmMissionScene* scene = GetMissionScene();
  return scene && scene->IsDeadWar();
}

void CGameMissionSceneOps::ResetDeadWarWaves() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->ResetDeadWarWaves();
}
