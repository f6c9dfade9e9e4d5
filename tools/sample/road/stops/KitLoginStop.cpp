// Stop "kit login": the client starts on the sample's kit resources, whose
// configuration names the local account kit service. After the start button
// the kit's own full-screen login shows; once its key handshake is answered
// the player types the kit account box to box (a single tap on the password
// box while the account's keyboard is up), taps 登录 and plays on to the first map,
// signed in at the login server with the token the kit service issued.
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
             // The password box tapped while the account's keyboard is up;
             // the return key closes the keyboard for the picture.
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

// The stop ends on the first map.
std::vector<SRoadStep> KitLoginNoFurtherSteps() { return {}; }

const bool kKitLoginRegistered = RegisterRoadStop({"kit login", "signs in on the account kit's own login screen",
                                           &KitLoginNoFurtherSteps, sample::kit::kResources, &SignIn});

}  // namespace
