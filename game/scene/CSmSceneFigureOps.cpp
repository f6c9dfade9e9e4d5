/*
 * Passes the figures' requests on to the map scene, so figure code can work through the
 * CSmSceneOps and CBattleBloodTipOps interfaces without knowing CSmScene. Its one piece of state
 * is the scene reference, so it must not be used after that scene is gone. Arguments and results
 * go through unchanged. The waiting-box query goes to the installed scene hooks instead, and the
 * damage, crit and dodge calls go to the tip object that the scene returns.
 */
#include "game/scene/CSmSceneFigureOps.h"

#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmPerson.h"

void CSmSceneFigureOps::ShakeScene(int level) { m_Scene.ShakeScene(level); }

gx::GxRect CSmSceneFigureOps::GetPlayerMoveRect() const { return m_Scene.GetPlayerMoveRect(); }

bool CSmSceneFigureOps::IsNeedSyncBattleInfo() const { return m_Scene.IsNeedSyncBattleInfo(); }

CSmPerson* CSmSceneFigureOps::GetSelfPlayer() const { return m_Scene.GetSelfPlayer(); }

bool CSmSceneFigureOps::IsBattleMission() const { return m_Scene.IsBattleMission(); }

void CSmSceneFigureOps::OnPersonMoveEnd(CSmPerson* person) { m_Scene.OnPersonMoveEnd(person); }

bool CSmSceneFigureOps::IsBattleState() const { return m_Scene.IsBattleState(); }

// The hooks are fetched anew on each call, so hooks installed later take effect at once.
bool CSmSceneFigureOps::IsWaitingBoxVisible() const { return GetSceneHooks().IsWaitingBoxVisible(); }

void CSmSceneFigureOps::SetSearchedNpc(CSmPerson* npc) { m_Scene.SetSearchedNpc(npc); }

void CSmSceneFigureOps::ClearSearchedNpc(CSmPerson* npc) { m_Scene.ClearSearchedNpc(npc); }

void CSmSceneFigureOps::OnChuanSongDian(CSmPerson* npc) { m_Scene.OnChuanSongDian(npc); }

bool CSmSceneFigureOps::OpenNpcTalk(CSmPerson* npc) { return m_Scene.OpenNpcTalk(npc); }

CSmPerson* CSmSceneFigureOps::GetPersonByTag(uint32_t tag) const { return m_Scene.GetPersonByTag(tag); }

gx::GxNode* CSmSceneFigureOps::GetPersonLayer() const { return m_Scene.GetPersonLayer(); }

void CSmSceneFigureOps::RemoveDeadPerson(CSmPerson* person) { m_Scene.RemoveDeadPerson(person); }

void CSmSceneFigureOps::ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) {
  // The tip must come from m_Scene: this class's own GetBattleBloodTip returns this, so calling it
  // here would recurse without end.
  m_Scene.GetBattleBloodTip()->ShowDamageNumber(secondStyle, value, attacker, target);
}

void CSmSceneFigureOps::ShowCritNumber(bool secondStyle, int value, CSmPerson* target) {
  m_Scene.GetBattleBloodTip()->ShowCritNumber(secondStyle, value, target);
}

void CSmSceneFigureOps::ShowDodge(CSmPerson* target) { m_Scene.GetBattleBloodTip()->ShowDodge(target); }
