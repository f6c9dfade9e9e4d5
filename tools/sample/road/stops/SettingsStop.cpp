// Stop "settings": on the first map the player taps the main screen's
// system button; the settings show music, effects and other players on. The
// player turns the music off, asks to hide other players and closes the
// dialog, which tells the server the choice once.
#include "game/state/GameData.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

CSmUISettings& Settings() { return GetUI()->m_UISettings; }

// The settings' button while it shows.
gx::GxNode* SettingsButton(const char* name) {
  gx::GxNode* button = Settings().GetMenuItem(name);
  return button != nullptr && button->isVisible() ? button : nullptr;
}

std::vector<SRoadStep> SettingsSteps() {
  return {
      {"settings button", [] { return road::OnMap() && !road::Shows(Settings()); },
       [] { return road::MainButtonAtRest("bt_System") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_System"); }); }},
      {"settings", [] { return road::Shows(Settings()) && SettingsButton("bt_YinYueOn") != nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SettingsButton("bt_YinYueOn"); }); }},
      {"settings music off", [] { return road::Shows(Settings()) && SettingsButton("bt_YinYueOff") != nullptr; },
       [] { return SettingsButton("bt_PBWJ_Off") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SettingsButton("bt_PBWJ_Off"); }); }},
      {"settings players hidden", [] { return road::Shows(Settings()) && SettingsButton("bt_PBWJ_On") != nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SettingsButton("close_bt"); }); }},
      {"settings closed",
       [] { return road::OnMap() && !road::Shows(Settings()) && g_GameData.m_sSettings.m_nHideOtherPlayers == 1; },
       [] { return true; }, nullptr},
  };
}

const bool kSettingsRegistered = RegisterRoadStop(
    {"settings", "opens the settings, turns the music off and other players hidden, and closes", &SettingsSteps});

}  // namespace
