// Stop "register": the client starts on the sample's kit resources. On the
// kit's own login screen the player taps 注册; the quick registration
// proposes an account and a password, the player keeps them and taps
// 进入游戏. The kit registers the account, signs it in 5 s later and asks
// whether to bind a phone; the player answers 取消 and the new account plays
// on to the first map (the login server gives it the sample's characters).
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitRegist.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

CSmUIKitLogin* LoginView() { return GetUI() != nullptr ? &GetUI()->m_UIKitLogin : nullptr; }
CSmUIKitRegist* RegistView() { return GetUI() != nullptr ? &GetUI()->m_UIKitRegist : nullptr; }

// A view is ready when its loading box is gone and nothing is awaited.
bool Settled(CSmUIXMLBase* view, const char* loading) {
  CSmUIXMLBase* box = view != nullptr ? view->GetWindow(loading) : nullptr;
  return box != nullptr && !box->isVisible() && !road::WaitingShows();
}

std::vector<SRoadStep> Register() {
  return {{"kit login", [] { return LoginView() != nullptr && road::Shows(*LoginView()); },
           [] { return Settled(LoginView(), "kit_loading"); },
           [](CRoadPlayer& player) { player.QueueTap([] { return LoginView()->GetMenuItem("bt_kit_register"); }); }},
          {"quick registration", [] { return RegistView() != nullptr && road::Shows(*RegistView()); },
           [] { return Settled(RegistView(), "kit_reg_loading"); },
           [](CRoadPlayer& player) { player.QueueTap([] { return RegistView()->GetMenuItem("bt_kit_reg_go"); }); }},
          {"bind question", road::BindQuestionShows, [] { return true; },
           [](CRoadPlayer& player) { player.Queue([] { return gx::GxMessageBoxes::pressNewest(0); }); }}};
}

// The stop ends on the first map.
std::vector<SRoadStep> RegisterNoFurtherSteps() { return {}; }

const bool kRegisterRegistered = RegisterRoadStop({"register", "registers quickly on the account kit's own screens",
                                           &RegisterNoFurtherSteps, sample::kit::kResources, &Register});

}  // namespace
