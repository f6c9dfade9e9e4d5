#include "game/scene/CSmSceneFigureOps.h"

#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmPerson.h"

void CSmSceneFigureOps::ShakeScene(int level) { m_Scene.ShakeScene(level); }

gx::GxRect CSmSceneFigureOps::GetPlayerMoveRect() const { return m_Scene.GetPlayerMoveRect(); }

bool CSmSceneFigureOps::IsNeedSyncBattleInfo() const { return m_Scene.IsNeedSyncBattleInfo(); }

CSmPerson* CSmSceneFigureOps::GetSelfPlayer() const { return m_Scene.GetSelfPlayer(); }

void CSmSceneFigureOps::OnPersonMoveEnd(CSmPerson* person) {
  if (person != nullptr && person == m_Scene.GetSelfPlayer()) GetSceneHooks().ClearAutoWalk();
}

CSmPerson* CSmSceneFigureOps::GetPersonByTag(uint32_t tag) const { return m_Scene.GetPersonByTag(tag); }

void CSmSceneFigureOps::RemoveDeadPerson(CSmPerson* person) {
  if (person) person->removeFromParentAndCleanup(true);
}

void CSmSceneFigureOps::ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) {
  m_Scene.GetBattleBloodTip()->ShowDamageNumber(secondStyle, value, attacker, target);
}

void CSmSceneFigureOps::ShowCritNumber(bool secondStyle, int value, CSmPerson* target) {
  m_Scene.GetBattleBloodTip()->ShowCritNumber(secondStyle, value, target);
}

void CSmSceneFigureOps::ShowDodge(CSmPerson* target) { m_Scene.GetBattleBloodTip()->ShowDodge(target); }
