// The game layer's side of the field-combat HUD, its direction pad and the
// auto-fight banner: what the scene and the battle units ask of them, and
// what the HUD asks of the mission scene.
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/CSmInnerWnd.h"
#include "game/mission/CSmMissionScene.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameUnitLink.h"

#include <set>
#include <vector>

namespace {

// The HUD when it is built.
CBattleControlDlg* BuiltHud(CSmUIBase& ui) {
  CBattleControlDlg* hud = &ui.m_BattleControlDlg;
  return hud->IsBuild() ? hud : nullptr;
}

}  // namespace

void CSmGameLayer::ShowBattleControls(bool show) {
  if (CBattleControlDlg* hud = BuiltHud(GetUIRoot())) hud->setVisible(show);
}

void CSmGameLayer::StartMissionControls() {
  CBattleControlDlg* hud = BuiltHud(GetUIRoot());
  if (!hud) return;
  hud->InitSummonNpcButtonState();
  hud->setVisible(true);
  hud->InitBigHeroSkill();
}

// Field combat takes the whole screen: the feature dialogs (the stage and
// arena dialogs among them) close; the main screen, its top bar, the story
// dialogue and the chat input give way to the HUD; the notice bars show.
void CSmGameLayer::ShowFieldCombatScreen() {
  m_Screens.CloseAllDlgs();
  ShowMainScreen(false);
  CSmUIBase& root = GetUIRoot();
  root.m_UIGutTalk.setVisible(false);
  root.m_UIChatDlg.setVisible(false);
  ShowNoticeBars(true);
}

void CSmGameLayer::OnSelfPlayerRelived() {
  CSmUIBase& root = GetUIRoot();
  if (CBattleControlDlg* hud = BuiltHud(root)) hud->setVisible(true);
  root.m_BattleControlDlg_2.setVisible(true);
  root.m_UIMessageBoxAskRelive.setVisible(false);
}

// The target's bars follow the server's value; the own HP redraws the own
// bars, which would otherwise keep a value the server has already changed.
void CSmGameLayer::OnPersonHpChanged(CSmPerson* person) {
  CBattleControlDlg* hud = BuiltHud(GetUIRoot());
  if (!hud || !person) return;
  if (person == m_pScene->GetSelfPlayer()) {
    hud->RefreshPlayerInfo();
  } else {
    hud->RefreshTargetHp(person->GetCRID());
  }
}

// A hit on the map: the own bars, the hit unit in the target panel, and
// its attacker when the panel shows nobody.
void CSmGameLayer::OnFieldHpChanged(uint32_t targetId, uint32_t attackerId) {
  CBattleControlDlg* hud = BuiltHud(GetUIRoot());
  if (!hud) return;
  hud->RefreshPlayerInfo();
  hud->SetTarget(targetId);
  if (attackerId != UINT32_MAX) hud->SetTargetIfNone(attackerId);
}

bool CSmGameLayer::IsMonsterMission() { return m_pScene->IsMonsterMission(); }

bool CSmGameLayer::IsDeadWarMission() { return m_pScene->IsDeadWar(); }

// A PVP fight runs only in a mission: the map a PVP fight returns to keeps
// the mission type (for its exit kind's dialog), and a field fight there is
// no PVP fight.
bool CSmGameLayer::IsPVPMission() { return m_pScene->IsBattleMission() && m_pScene->IsPVPMission(); }

std::vector<uint32_t> CSmGameLayer::GetMissionPlayers() {
  const std::set<uint32_t>& players = m_pScene->GetPlayerMap();
  return std::vector<uint32_t>(players.begin(), players.end());
}

void CSmGameLayer::AbortMission() { m_pScene->AbortMission(); }

void CSmGameLayer::CheckTargetPanelTimeout() {
  if (CBattleControlDlg* hud = BuiltHud(GetUIRoot())) hud->CheckTargetPanelTimeout();
}

void CGameUnitLink::UpdatePlayerControls(CSmBattleUnit&, float) {
  CSmGameLayer* game = GetGame();
  if (!game) return;
  CSmUIBase& root = game->GetUIRoot();
  if (root.m_BattleControlDlg.isVisible()) root.m_BattleControlDlg.UpdateAttackHold();
  if (root.m_BattleControlDlg_2.isVisible()) root.m_BattleControlDlg_2.UpdateMove();
  root.m_UIMain.MovePlayerByStick();
}

void CGameUnitLink::SetAutoFightMark(bool on) {
  CSmGameLayer* game = GetGame();
  CSmInnerWnd* banner = game ? &game->GetUIRoot().m_InnerWnd : nullptr;
  if (banner && banner->IsBuild()) banner->SetAutoFightMark(on, 0);
}

void CGameUnitLink::HideBattleControls() {
  CSmGameLayer* game = GetGame();
  if (!game) return;
  game->GetUIRoot().m_BattleControlDlg.setVisible(false);
  game->GetUIRoot().m_BattleControlDlg_2.setVisible(false);
}
