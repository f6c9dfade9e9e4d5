/*
 * Provides the presenter that serves until the host installs its own. Alerts, action sheets and
 * addresses go to the engine's platform layer, requests for kit screens go to the screen classes,
 * and the window and menu-view methods do nothing or report that nothing is there. Callers reach
 * it through shared(), which chooses the presenter afresh at each call, so a reference kept from
 * before setShared still points to the earlier one.
 */
#include "account_kit/VelnorPresenter.h"

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorAnimationController.h"
#include "account_kit/screens/VelnorLoginScreens.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"
#include "account_kit/screens/VelnorShareController.h"
#include "account_kit/screens/VelnorUserCentre.h"
#include "account_kit/screens/VelnorWebController.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxMessageBox.h"

namespace {

// Not owned: setShared only stores the pointer and nothing here deletes it, so the host must clear
// it before destroying its presenter.
VelnorPresenter* g_installedPresenter = nullptr;

}  // namespace

VelnorPresenter& VelnorPresenter::shared() {
  static VelnorPresenter platform;
  return g_installedPresenter ? *g_installedPresenter : platform;
}

void VelnorPresenter::setShared(VelnorPresenter* presenter) { g_installedPresenter = presenter; }

void VelnorPresenter::showAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons,
                                std::function<void(int)> answer) {
  // The message box takes the message first and the title second, the reverse of this method's own
  // order.
  gx::GxMessageBoxButtons(message.c_str(), title.c_str(), buttons, std::move(answer));
}

void VelnorPresenter::showCustomLoading(const std::string& text) { gx::GxLog("%s", text.c_str()); }

void VelnorPresenter::setStatusBarHidden(bool) {}

bool VelnorPresenter::openUrl(const std::string& url) {
  return gx::GxFileUtils::sharedFileUtils()->openURL(url);
}

// Answering false tells the caller that no screen came on view, so it must not wait for a screen
// to end.
bool VelnorPresenter::presentScreens(VelnorNavigationController&, bool) { return false; }
void VelnorPresenter::dismissScreens(VelnorNavigationController&, bool) {}

// This and the other kit screens pass back the result of their screen class, so false still means
// that the screen could not be shown.
bool VelnorPresenter::presentLogin(const SVelnorLoginScreen& screen) {
  return VelnorLoginScreens::present(screen);
}
bool VelnorPresenter::presentRegister(VelnorSdkDelegate* delegate, const std::string& background,
                                      bool isAutoClose) {
  SVelnorRegistration args;
  args.delegate = delegate;
  args.bgImage = background;
  args.isAutoClose = isAutoClose;
  // These two values come from the kit's configuration, read at the moment the registration opens,
  // while the rest come from the caller.
  args.gameMark = VelnorSdkConfig::defaultSdkConfig().gameMark;
  args.remark = VelnorSdkConfig::defaultSdkConfig().remark;
  return VelnorNavigationController::present(
      std::make_shared<VelnorNavigationController>(VelnorRegistrationScreens::makeRegist(args)), true);
}
bool VelnorPresenter::presentPay(VelnorSdkDelegate* delegate, const std::string& url) {
  return VelnorPayController::present(delegate, url);
}
bool VelnorPresenter::presentWeb(VelnorSdkDelegate* delegate, const std::string& url) {
  return VelnorWebController::present(delegate, url);
}
bool VelnorPresenter::playLogoAnimation(VelnorSdkDelegate* delegate) {
  return VelnorAnimationController::present(delegate);
}
bool VelnorPresenter::presentShareEditPage(const std::string& text, const std::string& image,
                                           bool showImage, const std::string& background,
                                           VelnorQQWeiboDelegate* delegate) {
  return VelnorShareController::present(text, image, showImage, background, delegate);
}

void VelnorPresenter::showInputAlert(const std::string& title, const std::string&,
                                     const std::vector<std::string>&,
                                     std::function<void(int, const std::string&)> answer) {
  gx::GxLog("account kit: no input alert on this platform (%s)", title.c_str());
  // Runs before this method returns, so a caller waiting for an answer is not left hanging. The
  // text is empty, not the one that would have filled the field.
  if (answer) answer(0, "");
}
bool VelnorPresenter::presentUserCentre(VelnorSdkDelegate* delegate, int tab, const std::string& payUrl) {
  return VelnorUserCentre::present(delegate, tab, payUrl);
}

void VelnorPresenter::showActionSheet(const std::string& title, const std::string& cancel,
                                      const std::vector<std::string>& buttons, int tag,
                                      std::function<void(int, int)> answer) {
  std::vector<std::string> captions = buttons;
  // The cancel button goes last so that the others keep their own indices: with two buttons, they
  // answer 0 and 1 and cancel answers 2.
  captions.push_back(cancel);
  // The message box reports only an index, so the tag is captured here and handed back with it.
  // The lambda itself is never null, which is why the check for a missing answer sits inside it.
  gx::GxMessageBoxButtons(nullptr, title.c_str(), captions, [tag, answer = std::move(answer)](int index) {
    if (answer) answer(tag, index);
  });
}

// The default value has exists set to false, which is the sign that there is no key window.
SVelnorKeyWindow VelnorPresenter::keyWindow() { return {}; }
// Stays false even after addView, since that method keeps nothing here.
bool VelnorPresenter::hasView(int) { return false; }
void VelnorPresenter::addView(const SVelnorMenuView&) {}
void VelnorPresenter::placeView(int, const SVelnorPlacement&) {}
void VelnorPresenter::setViewHidden(int, bool) {}

void VelnorPresenter::animateView(int, const SVelnorPlacement&, double, bool,
                                  std::function<void()> done) {
  // With nothing to move, the animation counts as finished at once. done runs inside this call, so
  // the caller must have its state in order before calling.
  if (done) done();
}

// The handler is dropped, not kept for later, so it never runs under this presenter.
void VelnorPresenter::observeOrientationChanges(std::function<void()>) {}
