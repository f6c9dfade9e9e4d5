// Stop "register": on the kit's own login screen the player taps 注册; the quick registration
// proposes an account and a password. The player opens the service
// agreement (the kit's web page) and comes back, then taps 进入游戏: the kit
// service finds the keys expired (417, as the sample service answers the
// first registration), the kit says so and fetches new keys, and the player
// taps back to the login, taps 注册 again and 进入游戏. The kit registers the
// account, signs it in 5 s later and asks whether to bind a phone; the
// player answers 绑定, looks at the binding pop-up and closes it, and the new
// account plays on to the first map (the login server gives it two
// characters of its own, made like the sample's).
#include <functional>
#include <string>

#include "account_kit/screens/VelnorRegist2Controller.h"
#include "game/dialogs/login/CSmUIKitBinding.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitPay.h"
#include "game/dialogs/login/CSmUIKitRegist.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

CSmUIKitLogin* LoginView() { return GetUI() != nullptr ? &GetUI()->m_UIKitLogin : nullptr; }
CSmUIKitRegist* RegistView() { return GetUI() != nullptr ? &GetUI()->m_UIKitRegist : nullptr; }

// A view is ready when its loading box is gone and nothing is awaited.
bool Settled(CSmUIXMLBase* view, const char* loading) {
  CSmUIXMLBase* box = view != nullptr ? view->GetWindow(loading) : nullptr;
  return box != nullptr && !box->isVisible() && !road::WaitingShows();
}

// How far the player is: 0 the agreement to visit, 1 the refused
// registration to come, 2 back on the login after it.
int g_nRegisterDetour = 0;

CSmUIKitPay* WebView() { return GetUI() != nullptr ? &GetUI()->m_UIKitPay : nullptr; }
CSmUIKitBinding* BindingView() { return GetUI() != nullptr ? &GetUI()->m_UIKitBinding : nullptr; }

bool RegistShows() { return RegistView() != nullptr && road::Shows(*RegistView()); }

SRoadStep Step(const char* name, std::function<bool()> shown, std::function<bool()> ready,
               std::function<void(CRoadPlayer&)> play) {
  return {name, std::move(shown), std::move(ready), std::move(play)};
}

// A tap, then the detour's next mark.
std::function<void(CRoadPlayer&)> TapThen(std::function<gx::GxNode*()> find, int mark) {
  return [find = std::move(find), mark](CRoadPlayer& player) {
    player.QueueTap(find);
    player.Queue([mark] { return (g_nRegisterDetour = mark) >= 0; });
  };
}

std::vector<SRoadStep> Register() {
  g_nRegisterDetour = 0;
  const auto registSettled = [] { return Settled(RegistView(), "kit_reg_loading"); };
  const auto tapGo = [] { return RegistView()->GetMenuItem("bt_kit_reg_go"); };
  const auto tapRegister = [] { return LoginView()->GetMenuItem("bt_kit_register"); };
  return {
      Step("kit login", [] { return LoginView() != nullptr && road::Shows(*LoginView()); },
           [] { return Settled(LoginView(), "kit_loading"); },
           [tapRegister](CRoadPlayer& player) { player.QueueTap(tapRegister); }),
      Step("quick registration", RegistShows, registSettled,
           [](CRoadPlayer& player) {
             player.QueueTap([] { return RegistView()->GetMenuItem("bt_kit_reg_agreement"); });
           }),
      Step("kit agreement", [] { return WebView() != nullptr && road::Shows(*WebView()); }, [] { return true; },
           TapThen([] { return WebView()->GetWindow("kit_pay_frame")->GetMenuItem("bt_kit_pay_back"); }, 1)),
      Step("quick registration again", [] { return g_nRegisterDetour == 1 && RegistShows(); }, registSettled,
           [tapGo](CRoadPlayer& player) { player.QueueTap(tapGo); }),
      // The expired keys' text, and the handshake that follows under the loading box.
      Step("registration refused",
           [] {
             return g_nRegisterDetour == 1 && RegistShows() && RegistView()->GetScreen() != nullptr &&
                    RegistView()->GetScreen()->infoText().find("请退出重新登陆") != std::string::npos;
           },
           registSettled, TapThen([] { return RegistView()->GetMenuItem("bt_kit_reg_back"); }, 2)),
      Step("kit login again", [] { return g_nRegisterDetour == 2 && LoginView() != nullptr && road::Shows(*LoginView()); },
           [] { return Settled(LoginView(), "kit_loading"); },
           [tapRegister](CRoadPlayer& player) { player.QueueTap(tapRegister); }),
      Step("quick registration once more", [] { return g_nRegisterDetour == 2 && RegistShows(); }, registSettled,
           [tapGo](CRoadPlayer& player) { player.QueueTap(tapGo); }),
      Step("bind question", road::BindQuestionShows, [] { return true; },
           [](CRoadPlayer& player) { player.Queue([] { return gx::GxMessageBoxes::pressNewest(1); }); }),
      Step("kit binding", [] { return BindingView() != nullptr && road::Shows(*BindingView()); },
           [] { return !road::WaitingShows(); },
           [](CRoadPlayer& player) {
             player.QueueTap([] { return BindingView()->GetMenuItem("bt_kit_bind_close"); });
           })};
}

// The stop ends on the first map.
std::vector<SRoadStep> RegisterNoFurtherSteps() { return {}; }

const bool kRegisterRegistered = RegisterRoadStop({"register", "registers quickly on the account kit's own screens",
                                           &RegisterNoFurtherSteps, &Register});

}  // namespace
