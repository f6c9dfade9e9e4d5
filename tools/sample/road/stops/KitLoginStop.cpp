// Stop "kit login": after the start button the kit's own full-screen login
// shows; once its key handshake is answered
// the player types the kit account box to box (a single tap on the password
// box while the account's keyboard is up), taps 登录 and plays on to the first
// map, signed in at the login server with the token the kit service issued. On
// the way the player logs out once, from the character list back to the login
// dialog, where the kit's login shows the remembered password: a tap on 登录
// signs in again.
#include <string>

#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/ui/CSmEditBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

CSmUIKitLogin* KitView() { return GetUI() != nullptr ? &GetUI()->m_UIKitLogin : nullptr; }

gx::GxNode* Field(const char* name) {
  CSmEditBox* box = KitView() != nullptr ? KitView()->GetTextInput(name) : nullptr;
  return box != nullptr ? box->GetEdit() : nullptr;
}

gx::GxNode* LoginButton() { return KitView() != nullptr ? KitView()->GetMenuItem("bt_kit_login") : nullptr; }

// The kit view with its loading box gone: the handshake was answered.
bool KitViewReady() {
  CSmUIXMLBase* loading = KitView()->GetWindow("kit_loading");
  return loading != nullptr && !loading->isVisible() && !road::WaitingShows();
}

std::vector<SRoadStep> SignIn() {
  return {{"kit login", [] { return KitView() != nullptr && road::Shows(*KitView()); }, KitViewReady,
           [](CRoadPlayer& player) {
             // The password box tapped twice while the account's keyboard
             // is up (the first tap only closes it); the return key closes
             // the password's keyboard for the picture.
             player.QueueForm({{[] { return Field("edit_kit_name"); }, sample::kit::kAccount},
                               {[] { return Field("edit_kit_psw"); }, sample::kit::kPassword}});
             player.Queue([] {
               road::Type("\n");
               return true;
             });
             player.Queue([&player] {
               if (road::IsKeyboardBusy()) return false;
               player.TakePicture("kit account typed");
               return true;
             });
             player.QueueTap(LoginButton);
           }}};
}

bool g_bKitLoggedOut = false;

// The default road's step of that name, under a name of its own, showing only
// while the player has (or has not yet) logged out.
SRoadStep KitStepOfTheRoad(const char* name, const char* renamed, bool loggedOut) {
  for (SRoadStep step : CRoadPlayer::StepsToTheFirstMap()) {
    if (std::string(step.m_pName) != name) continue;
    step.m_pName = renamed;
    step.m_Shown = [shown = step.m_Shown, loggedOut] { return g_bKitLoggedOut == loggedOut && shown(); };
    return step;
  }
  return {renamed, [] { return false; }, [] { return false; }, nullptr};
}

// The character list's back button logs out of the kit; the login dialog's
// start button opens the kit's login again, its fields filled with the last
// account and its remembered password, and 登录 signs in without typing.
std::vector<SRoadStep> LogOutAndBackIn() {
  g_bKitLoggedOut = false;
  SRoadStep logout = KitStepOfTheRoad("character list", "kit logout", false);
  logout.m_Play = [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIListCharacterDlg.GetMenuItem("bt_anniu"); });
    player.Queue([] { return g_bKitLoggedOut = true; });
  };
  return {logout,
          KitStepOfTheRoad("login dialog", "login dialog again", true),
          {"kit login again", [] { return g_bKitLoggedOut && KitView() != nullptr && road::Shows(*KitView()); },
           KitViewReady, [](CRoadPlayer& player) { player.QueueTap(LoginButton); }},
          KitStepOfTheRoad("character list", "character list", true),
          KitStepOfTheRoad("character creation", "character creation", true)};
}

// The stop ends on the first map.
std::vector<SRoadStep> KitLoginNoFurtherSteps() { return {}; }

const bool kKitLoginRegistered = RegisterRoadStop({"kit login",
                                           "signs in on the account kit's own login screen, logs out and signs in "
                                           "again with the remembered password",
                                           &KitLoginNoFurtherSteps, &SignIn,
                                           &LogOutAndBackIn});

}  // namespace
