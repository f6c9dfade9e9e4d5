/*
 * Connects the playback to the battle screen and the dialogs around it. Calls go straight through
 * to the screen, which must outlive this object, or to the root UI and game layer, which are
 * skipped when absent. No playback state is stored here.
 */
#include "game/dialogs/battle/CBattleScreenPresenter.h"

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/SoundPlaying.h"
#include "gx/labels/GxLabelBMFont.h"

void CBattleScreenPresenter::ShowBattleScreen() {
  m_Screen.SetFightState(CSmUIBattle::kFighting);
  m_Screen.setVisible(true);
  m_Screen.ShowFighterSlots(false);
}

void CBattleScreenPresenter::OnPresentStarted() {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIMainUp.SetBarHidden(true, false);
    ui->m_UIItemGetShowDlg.SetWaitFight(1);
  }
}

// The leading :: is needed: without it the name would find this method and call itself without
// end.
void CBattleScreenPresenter::PlayBgMusic(const char* name, bool loop) { ::PlayBgMusic(name, loop); }

gx::GxLabelProtocol* CBattleScreenPresenter::GetNumberLabel(int side, int slot) {
  if (side != 0 && side != 1) return nullptr;
  return m_Screen.GetNumberLabel(static_cast<uint8_t>(side), slot);
}

float CBattleScreenPresenter::GetThirdBoutShowDuration() { return m_Screen.GetIntroDuration(); }

void CBattleScreenPresenter::HideWaitingBox() {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(false);
}

void CBattleScreenPresenter::ShowQuickEndButton() { m_Screen.SetCanQuickEndVisible(); }

bool CBattleScreenPresenter::IsStageQuickEndAllowed() {
  const CSmUIBase* ui = GetUI();
  // Without a UI there is no selected stage, so the answer is no.
  return ui != nullptr && ui->m_UIMissionSelDlg.IsCanFastDo();
}
