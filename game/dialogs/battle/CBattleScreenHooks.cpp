/*
 * Answers the playback's calls by passing them to the battle screen, the root UI, the main
 * screen's hook and the game layer. The other parts may be absent, so each is tested before use,
 * whereas the battle screen is a reference that must outlive this object. ShowBattleScreen leaves
 * the slots hidden, and they stay so until something shows them.
 */
#include "game/dialogs/battle/CBattleScreenHooks.h"

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/MainScreenHooks.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/GameLayerOps.h"
#include "gx/labels/GxLabelBMFont.h"
#include "game/dialogs/root/CSmUIBase.h"

void CBattleScreenHooks::ShowBattleScreen() {
  m_Screen.SetFightState(CSmUIBattle::kFighting);
  m_Screen.setVisible(true);
  m_Screen.ShowFighterSlots(false);
}

void CBattleScreenHooks::OnPresentStarted() {
  if (const auto& hide = GetMainScreenHooks().m_SetBarHidden) hide(true, false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIItemGetShowDlg.SetWaitFight(1);
}

gx::GxLabelProtocol* CBattleScreenHooks::GetNumberLabel(int side, int slot) {
  // Checked before the cast to uint8_t, in which 256 would become side 0.
  if (side != 0 && side != 1) return nullptr;
  return m_Screen.GetNumberLabel(static_cast<uint8_t>(side), slot);
}

float CBattleScreenHooks::GetThirdBoutShowDuration() { return m_Screen.GetIntroDuration(); }

void CBattleScreenHooks::HideWaitingBox() {
  if (CGameLayerOps* game = GetLoginScreenHooks().m_pGame) game->ShowWaiting(false);
}

void CBattleScreenHooks::ShowQuickEndButton() { m_Screen.SetCanQuickEndVisible(); }

bool CBattleScreenHooks::IsStageQuickEndAllowed() {
  const CSmUIBase* ui = GetUI();
  return ui != nullptr && ui->m_UIMissionSelDlg.IsCanFastDo();
}
