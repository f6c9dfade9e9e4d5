/*
 * Links battle units and skill effects to the scene, the mission scene and the tutorial dialog.
 * Each call looks its target up again and holds nothing between calls. Commands without a target
 * are dropped, and queries return false, 0, -1 or null, so callers need no scene check of their
 * own.
 */
#include "game/shell/GameUnitLink.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/mission/CSmMissionScene.h"

void CGameUnitLink::SendSelfMove(const gx::GxPoint& target) {
  CSmScene* scene = GetScene();
  CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (self) scene->RequestMove(self, target);
}

void CGameUnitLink::OnUnitDead(CSmBattleUnit& unit) {
  if (CSmMissionScene* scene = GetMissionScene()) scene->OnDeadWarPersonDead(&unit);
}

// The unit supplies the refresh ID, position and direction of the wave, so it must still be valid
// during the call. Without a mission scene nothing spawns and the answer is false.
bool CGameUnitLink::SpawnFollowUpMonster(CSmBattleUnit& unit) {
  CSmMissionScene* scene = GetMissionScene();
  if (!scene) return false;
  const gx::GxPoint at = unit.GetMapPos();
  return scene->SpawnFollowWave(unit.GetRefreshExcelID(), at.x, at.y, unit.GetPersonDir());
}

int CGameUnitLink::GetMissionType() {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->GetMissionType() : 0;
}

// The fallback is -1 here but 0 for the mission type, so the two need different tests.
int CGameUnitLink::GetMissionID() {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->GetMissionID() : -1;
}

void CGameUnitLink::AbortMission() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->AbortMission();
}

void CGameUnitLink::FinishMission() {
  if (CSmMissionScene* scene = GetMissionScene()) scene->FinishMission();
}

void CGameUnitLink::OnWaveMonsterDead(uint32_t refreshId) {
  if (CSmMissionScene* scene = GetMissionScene()) scene->OnWaveMonsterDead(refreshId);
}

// The last argument is fixed to false for summons made this way. Callers must expect null, at
// least when no mission scene exists.
CSmNpcSummon* CGameUnitLink::CreateSummon(int monsterId, int level) {
  CSmMissionScene* scene = GetMissionScene();
  return scene ? scene->CreateSummon(monsterId, level, false) : nullptr;
}

// Reads the tutorial dialog through the UI root directly; without a root the step counts as not
// cut.
bool CGameUnitLink::IsTutorialStepCut() {
  const CSmUIBase* ui = GetUI();
  return ui != nullptr && ui->m_UINewHand.GetCurStepCutState();
}

int CGameUnitLink::GetTutorialOperator() {
  const CSmUIBase* ui = GetUI();
  return ui != nullptr ? ui->m_UINewHand.GetCurOperatorOP() : 0;
}
