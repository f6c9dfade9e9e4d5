// Stop "kit login": after the start button the kit's own full-screen login
// shows; once its key handshake is answered
// the player types the kit account box to box (a single tap on the password
// box while the account's keyboard is up) with a password too short: the
// kit's alert says so with its 确定, which the player taps. 找回密码 opens
// the kit's password recovery; the player looks at it and at its account
// tab, and goes back; the drop-down under the account field shows the saved
// account, which the player picks; the player types the right password, and
// Return signs in: the player plays on to the first map, signed in at the
// login server with the token the kit service issued.
// On the way the player logs out once, from the character list back to the
// login dialog, where the kit's login shows the remembered password: a tap on
// 登录 signs in again.
#include <string>

#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "game/dialogs/login/CSmUIKitFind.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/ui/CSmEditBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/input/GxIMEDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxMessageBoxPanel.h"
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

// The password typed first: shorter than the kit's rule allows.
constexpr char kShortPassword[] = "orl";

// How far the player is: 0 the refused login to come, 1 the recovery to
// visit, 2 back on the login from it, 3 the saved accounts opened.
int g_nKitDetour = 0;

bool KitViewShows() { return KitView() != nullptr && road::Shows(*KitView()); }

CSmUIKitFind* FindView() { return GetUI() != nullptr ? &GetUI()->m_UIKitFind : nullptr; }

// The recovery shows, on its account tab or on its phone tab.
bool FindAccountsShow(bool accounts) {
  return FindView() != nullptr && road::Shows(*FindView()) && FindView()->GetScreen() != nullptr &&
         FindView()->GetScreen()->accountTabSelected() == accounts;
}

bool FindViewReady() {
  CSmUIXMLBase* loading = FindView()->GetWindow("kit_find_loading");
  return loading != nullptr && !loading->isVisible() && !road::WaitingShows();
}

// The saved accounts' drop-down under the account field shows.
bool KitListShows() {
  CSmUIXMLBase* list = KitView() != nullptr ? KitView()->GetWindow("kit_list") : nullptr;
  return list != nullptr && list->isVisible();
}

// Off screen nothing draws the platform's boxes: while the kit's alert is
// awaited the player's screen shows them as a window does, over the game.
gx::GxMessageBoxPanel* g_pBoxPanel = nullptr;

void ShowBoxesOnScreen(bool show) {
  if (show == (g_pBoxPanel != nullptr)) return;
  if (show) {
    g_pBoxPanel = gx::GxMessageBoxPanel::create();
    g_pBoxPanel->retain();
    gx::GxMessageBoxes::setView(g_pBoxPanel);
    return;
  }
  gx::GxMessageBoxes::setView(nullptr);
  g_pBoxPanel->release();
  g_pBoxPanel = nullptr;
}

// The kit's alert on the input check: the password's rule and 确定 alone.
bool KitAlertShows() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = road::NewestBox(boxes);
  return box != nullptr && box->message == VelnorLoginInput::kBadPassword &&
         box->buttons == std::vector<std::string>{"确定"};
}

// A finger on the shown box's first button, down and then up.
void QueueTapOnBox(CRoadPlayer& player) {
  const auto touch = [](bool down) {
    const gx::GxSize size = g_pBoxPanel->getContentSize();
    const gx::GxRect button = g_pBoxPanel->buttonRects().at(0);
    const float dx = button.getMidX() - size.width / 2;
    const float dy = button.getMidY() - size.height / 2;
    down ? road::TouchDown(g_pBoxPanel, dx, dy) : road::TouchUp(g_pBoxPanel, dx, dy);
    return true;
  };
  player.Queue([touch] { return touch(true); });
  player.Queue([touch] { return touch(false); });
}

std::vector<SRoadStep> SignIn() {
  g_nKitDetour = 0;
  SRoadStep alert{"kit alert", KitAlertShows, [] { return g_pBoxPanel != nullptr && g_pBoxPanel->shownBox() != 0; },
                  [](CRoadPlayer& player) {
                    QueueTapOnBox(player);
                    player.Queue([] {
                      if (KitAlertShows()) return false;
                      ShowBoxesOnScreen(false);
                      g_nKitDetour = 1;
                      return true;
                    });
                    player.QueueTap([] { return KitView()->GetMenuItem("bt_kit_find"); });
                  }};
  alert.m_bMessageBox = true;
  return {{"kit login", [] { return g_nKitDetour == 0 && KitViewShows(); }, KitViewReady,
           [](CRoadPlayer& player) {
             // The password box tapped twice while the account's keyboard
             // is up (the first tap only closes it); the return key logs in.
             ShowBoxesOnScreen(true);
             player.QueueForm({{[] { return Field("edit_kit_name"); }, sample::kit::kAccount},
                               {[] { return Field("edit_kit_psw"); }, kShortPassword}});
             player.Queue([] {
               road::Type("\n");
               return true;
             });
           }},
          alert,
          {"kit recovery", [] { return FindAccountsShow(false); }, FindViewReady,
           [](CRoadPlayer& player) {
             player.QueueTap([] { return FindView()->GetMenuItem("bt_kit_find_account"); });
           }},
          // The account tab: the accounts used on this device, the one just
          // typed among them.
          {"kit recovery accounts", [] { return FindAccountsShow(true); }, FindViewReady,
           [](CRoadPlayer& player) {
             player.QueueTap([] { return FindView()->GetMenuItem("bt_kit_find_back"); });
             player.Queue([] { return (g_nKitDetour = 2) > 0; });
           }},
          // The login shows the stored account and the short password again:
          // the player opens the saved accounts under the account field.
          {"kit login back", [] { return g_nKitDetour == 2 && KitViewShows(); }, KitViewReady,
           [](CRoadPlayer& player) {
             player.QueueTap([] { return KitView()->GetMenuItem("bt_kit_down"); });
             player.Queue([] { return (g_nKitDetour = 3) > 0; });
           }},
          // The saved accounts: the player picks the account (its fields
          // filled with what was saved), types the right password over the
          // short one and Return signs in.
          {"kit saved accounts", [] { return g_nKitDetour == 3 && KitViewShows() && KitListShows(); }, KitViewReady,
           [](CRoadPlayer& player) {
             player.QueueTap([] { return KitView()->GetWindow("kit_list")->GetMenuItem("bt_kit_row0"); });
             player.Queue([] { return !KitListShows(); });
             player.QueueTapPastKeyboard([] { return Field("edit_kit_psw"); });
             player.Queue([] {
               gx::GxNode* box = Field("edit_kit_psw");
               if (box == nullptr || !road::IsKeyboardBusy()) return false;
               for (int i = 0; i < SKitFieldBox::kFieldLength; ++i)
                 gx::GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
               road::Type(sample::kit::kPassword);
               road::Type("\n");
               return true;
             });
             player.Queue([&player] {
               if (road::IsKeyboardBusy()) return false;
               player.TakePicture("kit account typed");
               return true;
             });
           }}};
}

bool g_bKitLoggedOut = false;

// The default road's step of that name, under a name of its own, showing only
// while the player has (or has not yet) logged out.
SRoadStep KitStepOfTheRoad(const char* name, const char* renamed, bool loggedOut) {
  return CRoadPlayer::StepOfTheRoad(name, renamed, [loggedOut] { return g_bKitLoggedOut == loggedOut; });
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
                                           "signs in on the account kit's own login screen after its alert and its "
                                           "password recovery, logs out and signs in again with the remembered "
                                           "password",
                                           &KitLoginNoFurtherSteps, &SignIn,
                                           &LogOutAndBackIn});

}  // namespace
