/*
 * Runs the settings dialog's switches for music, sound effects and hiding other players, each
 * drawn as a pair of buttons of which one shows at a time. The shared record
 * g_GameData.m_sSettings holds the current values, and the buttons are drawn from it on each
 * showing. Music and sound taps change the record at once and save the choice on the device. The
 * choice about other players waits in m_nPendingHidePlayers and reaches the record and the game
 * server only when the dialog is hidden. Showing loads that pending value, so a show has to come
 * before the hide that compares it.
 */
#include "game/dialogs/shops/CSmUISettings.h"

#include "audio/AudioEngine.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SoundPlaying.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"

namespace {

void KeepSwitch(const char* key, bool on) {
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  settings->setBoolForKey(key, on);
  // Written out at once, so the choice does not depend on a later save.
  settings->flush();
}

}  // namespace

CSmUISettings::CSmUISettings() { SetTouchEnable(true); }

bool CSmUISettings::BuildDlg() {
  if (!BuildByXml("ui_settings_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnCloseClicked));
  RegisterCallFunc("bt_YinYueOn", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnYinYueOnClicked));
  RegisterCallFunc("bt_YinYueOff", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnYinYueOffClicked));
  RegisterCallFunc("bt_YinXiaoOn", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnYinXiaoOnClicked));
  RegisterCallFunc("bt_YinXiaoOff", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnYinXiaoOffClicked));
  RegisterCallFunc("bt_PBWJ_On", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnPBWJOnClicked));
  RegisterCallFunc("bt_PBWJ_Off", static_cast<gx::SEL_CALLFUNC>(&CSmUISettings::OnPBWJOffClicked));
  return true;
}

void CSmUISettings::setVisible(bool show) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonFullBgDlg.ShowBg(show, true);
  CSmUIXMLBase::setVisible(show);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(show, false);
  SGameSettingsInfo& record = g_GameData.m_sSettings;
  if (show) {
    // Reloaded on each showing, so the comparison on hiding starts from the record's present
    // value.
    m_nPendingHidePlayers = record.m_nHideOtherPlayers;
    RefreshButtons();
    return;
  }
  // Only the final choice counts. With 0 in the record, tapping to 1 and back to 0 before closing
  // sends nothing; closing on 1 stores 1 and sends it once.
  if (m_nPendingHidePlayers == record.m_nHideOtherPlayers) return;
  record.m_nHideOtherPlayers = m_nPendingHidePlayers;
  SSimpleComMsg choice;
  choice.AddInt(m_nPendingHidePlayers);
  SendMsgClientToGameServer(NMSG_C_GS_SETTING_HideOtherPlayers, choice, false);
}

void CSmUISettings::RefreshButtons() {
  const SGameSettingsInfo& record = g_GameData.m_sSettings;
  // The button that shows names the present state: a 0 in the record shows the Off button, another
  // value the On button.
  if (record.m_nMusicOn == 0) {
    ShowSwitch("bt_YinYueOff", "bt_YinYueOn");
  } else {
    ShowSwitch("bt_YinYueOn", "bt_YinYueOff");
  }
  if (record.m_nSoundEffectOn == 0) {
    ShowSwitch("bt_YinXiaoOff", "bt_YinXiaoOn");
  } else {
    ShowSwitch("bt_YinXiaoOn", "bt_YinXiaoOff");
  }
  if (record.m_nHideOtherPlayers == 0) {
    ShowSwitch("bt_PBWJ_Off", "bt_PBWJ_On");
  } else {
    ShowSwitch("bt_PBWJ_On", "bt_PBWJ_Off");
  }
}

// Takes the button to show first, while HideAndShow takes the one to hide first. Both leave the
// pair in the same kind of state, so swapped arguments would show the wrong button without an
// error.
void CSmUISettings::ShowSwitch(const char* shown, const char* hidden) {
  SetNodeShown(GetMenuItem(shown), true);
  SetNodeShown(GetMenuItem(hidden), false);
}

void CSmUISettings::HideAndShow(const char* hidden, const char* shown) {
  SetNodeShown(GetMenuItem(hidden), false);
  SetNodeShown(GetMenuItem(shown), true);
}

// The On button is visible while music is on, so tapping it switches music off; the other handlers
// follow the same pattern.
void CSmUISettings::OnYinYueOnClicked() {
  ShowSwitch("bt_YinYueOff", "bt_YinYueOn");
  g_GameData.m_sSettings.m_nMusicOn = 0;
  gxaudio::AudioEngine::sharedEngine()->stopBackgroundMusic();
  KeepSwitch("bg_music", false);
}

void CSmUISettings::OnYinYueOffClicked() {
  HideAndShow("bt_YinYueOff", "bt_YinYueOn");
  g_GameData.m_sSettings.m_nMusicOn = 1;
  // The music was stopped, not paused, so it starts again by the name the scene gives. Without a
  // scene only the setting changes.
  if (CSmScene* scene = GetScene()) PlayBgMusic(scene->GetBgMusicName().c_str(), true);
  KeepSwitch("bg_music", true);
}

void CSmUISettings::OnYinXiaoOnClicked() {
  ShowSwitch("bt_YinXiaoOff", "bt_YinXiaoOn");
  // Nothing that is already playing is stopped here; only the record and the saved switch change.
  g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  KeepSwitch("sound_effect", false);
}

void CSmUISettings::OnYinXiaoOffClicked() {
  HideAndShow("bt_YinXiaoOff", "bt_YinXiaoOn");
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  KeepSwitch("sound_effect", true);
}

void CSmUISettings::OnPBWJOnClicked() {
  ShowSwitch("bt_PBWJ_Off", "bt_PBWJ_On");
  // Only the pending value changes; setVisible(false) stores and sends it.
  m_nPendingHidePlayers = 0;
}

void CSmUISettings::OnPBWJOffClicked() {
  HideAndShow("bt_PBWJ_Off", "bt_PBWJ_On");
  // The Off button shows while others are visible, so tapping it asks for them to be hidden, held
  // as 1 until the dialog closes.
  m_nPendingHidePlayers = 1;
}
