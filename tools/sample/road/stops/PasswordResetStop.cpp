// Stop "password reset": on the kit's own login the player taps 找回密码,
// types the account and its phone and asks for the code; the kit's alert
// says the text message is on its way, with 确定, which the player taps. The
// player types the code the sample service sent and taps 提交: the reset
// screen shows, where the player types a new password twice and taps 确定.
// The kit's alert says "密码重置成功" with 确定; the player taps it and is
// back on the kit's login, which the old password no longer signs in (the
// service's refusal shows in the login's text box) and the new one does: the
// player plays on to the first map.
#include <functional>
#include <string>

#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorRecoveryController.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "account_kit/tests/support/KitTestServer.h"
#include "game/dialogs/login/CSmUIKitFind.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitReset.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmEditBox.h"
#include "gx/input/GxIMEDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

CSmUIKitLogin* ResetLoginView() { return GetUI() != nullptr ? &GetUI()->m_UIKitLogin : nullptr; }
CSmUIKitFind* ResetRecoveryView() { return GetUI() != nullptr ? &GetUI()->m_UIKitFind : nullptr; }
CSmUIKitReset* ResetScreenView() { return GetUI() != nullptr ? &GetUI()->m_UIKitReset : nullptr; }

template <class View>
bool ResetViewShows(View* view) {
  return view != nullptr && road::Shows(*view);
}

// The view's loading box is gone and nothing is awaited.
bool ResetLoadingGone(CSmUIXMLBase* view, const char* loading) {
  CSmUIXMLBase* box = view != nullptr ? view->GetWindow(loading) : nullptr;
  return box != nullptr && !box->isVisible() && !road::WaitingShows();
}

std::function<gx::GxNode*()> ResetField(std::function<CSmUIXMLBase*()> view, const char* name) {
  return [view = std::move(view), name]() -> gx::GxNode* {
    CSmEditBox* box = view() != nullptr ? view()->GetTextInput(name) : nullptr;
    return box != nullptr ? box->GetEdit() : nullptr;
  };
}

// The password chosen in the reset.
constexpr char kResetNewPassword[] = "orlyx2";

// How far the player is: 0 the recovery to open, 1 the code to be asked
// for, 2 the code typed, 3 back on the login after the reset, 4 the old
// password to be refused there. Each mark is set before the tap that sends,
// since the answer may come in the tap's own frame.
int g_nResetPhase = 0;

std::function<void(CRoadPlayer&)> ResetMark(int phase) {
  return [phase](CRoadPlayer& player) { player.Queue([phase] { return (g_nResetPhase = phase) >= 0; }); };
}

// The kit's alert with this text and 确定 alone.
bool ResetAlertSays(const char* text) {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = road::NewestBox(boxes);
  return box != nullptr && box->message == text && box->buttons == std::vector<std::string>{"确定"};
}

// The login's password box emptied and the password typed, Return.
void ResetRetypePassword(CRoadPlayer& player, const char* password) {
  const std::function<gx::GxNode*()> box = ResetField([] { return ResetLoginView(); }, "edit_kit_psw");
  player.QueueTapPastKeyboard(box);
  player.Queue([box, password] {
    if (box() == nullptr || !road::IsKeyboardBusy()) return false;
    for (int i = 0; i < SKitFieldBox::kFieldLength; ++i) gx::GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    road::Type(password);
    road::Type("\n");
    return true;
  });
}

std::vector<SRoadStep> ResetPassword() {
  g_nResetPhase = 0;
  const auto recovery = [] { return static_cast<CSmUIXMLBase*>(ResetRecoveryView()); };
  const auto reset = [] { return static_cast<CSmUIXMLBase*>(ResetScreenView()); };
  const auto loginReady = [] { return ResetLoadingGone(ResetLoginView(), "kit_loading"); };
  SRoadStep codeSent{"code sent", [] { return g_nResetPhase == 1 && ResetAlertSays(VelnorRecoveryController::kCodeSent); },
                     [] { return true; },
                     [recovery](CRoadPlayer& player) {
                       player.Queue([] { return gx::GxMessageBoxes::pressNewest(0); });
                       player.QueueForm({{ResetField(recovery, "edit_kit_find_code"), kittest::kTextMessageCode}});
                       ResetMark(2)(player);
                       player.QueueTapPastKeyboard([] { return ResetRecoveryView()->GetMenuItem("bt_kit_find_commit"); });
                     }};
  codeSent.m_bMessageBox = true;
  SRoadStep resetDone{"password reset done",
                      [] { return g_nResetPhase == 2 && ResetAlertSays(VelnorResetPasswordController::kDone); },
                      [] { return true; },
                      [](CRoadPlayer& player) {
                        player.Queue([] { return gx::GxMessageBoxes::pressNewest(0); });
                        ResetMark(3)(player);
                      }};
  resetDone.m_bMessageBox = true;
  return {
      {"kit login", [] { return g_nResetPhase == 0 && ResetViewShows(ResetLoginView()); }, loginReady,
       [](CRoadPlayer& player) { player.QueueTap([] { return ResetLoginView()->GetMenuItem("bt_kit_find"); }); }},
      {"kit recovery", [] { return g_nResetPhase == 0 && ResetViewShows(ResetRecoveryView()); },
       [] { return ResetLoadingGone(ResetRecoveryView(), "kit_find_loading"); },
       [recovery](CRoadPlayer& player) {
         player.QueueForm({{ResetField(recovery, "edit_kit_find_account"), sample::kit::kAccount},
                           {ResetField(recovery, "edit_kit_find_phone"), sample::kit::kPhone}});
         ResetMark(1)(player);
         player.QueueTapPastKeyboard([] { return ResetRecoveryView()->GetMenuItem("bt_kit_find_code"); });
       }},
      codeSent,
      // Both passwords typed, the keyboard closed: the picture shows both
      // fields masked before 确定.
      {"kit reset", [] { return g_nResetPhase == 2 && ResetViewShows(ResetScreenView()); },
       [] { return ResetLoadingGone(ResetScreenView(), "kit_reset_loading"); },
       [reset](CRoadPlayer& player) {
         player.QueueForm({{ResetField(reset, "edit_kit_reset_psw"), kResetNewPassword},
                           {ResetField(reset, "edit_kit_reset_psw2"), kResetNewPassword}});
         player.Queue([] {
           road::Type("\n");
           return true;
         });
         player.Queue([&player] {
           if (road::IsKeyboardBusy()) return false;
           player.TakePicture("kit reset typed");
           return true;
         });
         player.QueueTap([] { return ResetScreenView()->GetMenuItem("bt_kit_reset_ok"); });
       }},
      resetDone,
      {"kit login after the reset", [] { return g_nResetPhase == 3 && ResetViewShows(ResetLoginView()); }, loginReady,
       [](CRoadPlayer& player) {
         ResetMark(4)(player);
         ResetRetypePassword(player, sample::kit::kPassword);
       }},
      // The service refused the old password: its answer in the login's text box.
      {"old password refused",
       [] {
         return g_nResetPhase == 4 && ResetViewShows(ResetLoginView()) && ResetLoginView()->GetScreen() != nullptr &&
                ResetLoginView()->GetScreen()->isInfoShown() && !ResetLoginView()->GetScreen()->infoText().empty();
       },
       loginReady, [](CRoadPlayer& player) { ResetRetypePassword(player, kResetNewPassword); }}};
}

// The stop ends on the first map.
std::vector<SRoadStep> ResetNoFurtherSteps() { return {}; }

const bool kPasswordResetRegistered =
    RegisterRoadStop({"password reset",
                      "resets a forgotten password on the account kit's own screens with the code the service sent, "
                      "and signs in with the new one",
                      &ResetNoFurtherSteps, &ResetPassword});

}  // namespace
