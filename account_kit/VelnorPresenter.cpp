#include "account_kit/VelnorPresenter.h"

#include "account_kit/screens/VelnorAnimationController.h"
#include "account_kit/screens/VelnorLoginScreens.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"
#include "account_kit/screens/VelnorShareController.h"
#include "account_kit/screens/VelnorUserCentre.h"
#include "gx/base/GxObject.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxMessageBox.h"

namespace {

VelnorPresenter* g_installedPresenter = nullptr;

// The target of a two-button platform box: hands the pressed index on.
class CAlertAnswer : public gx::GxObject {
 public:
  explicit CAlertAnswer(std::function<void(int)> answer) : m_answer(std::move(answer)) {}
  void first() {
    if (m_answer) m_answer(0);
  }
  void second() {
    if (m_answer) m_answer(1);
  }

 private:
  std::function<void(int)> m_answer;
};

}  // namespace

VelnorPresenter& VelnorPresenter::shared() {
  static VelnorPresenter platform;
  return g_installedPresenter ? *g_installedPresenter : platform;
}

void VelnorPresenter::setShared(VelnorPresenter* presenter) { g_installedPresenter = presenter; }

void VelnorPresenter::showAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons,
                                std::function<void(int)> answer) {
  if (buttons.size() < 2) {
    // The platform's one-button box reports no answer: nothing follows it.
    gx::GxMessageBox(message.c_str(), title.c_str());
    return;
  }
  // The platform's box answers "取消" (the first button) or "确定".
  auto* target = new CAlertAnswer(std::move(answer));
  gx::GxMessageBoxOkCancel(message.c_str(), title.c_str(), target,
                           static_cast<gx::SEL_CALLFUNC>(&CAlertAnswer::second),
                           static_cast<gx::SEL_CALLFUNC>(&CAlertAnswer::first), nullptr, nullptr);
  target->release();
}

void VelnorPresenter::showCustomLoading(const std::string& text) { gx::GxLog("%s", text.c_str()); }

void VelnorPresenter::setStatusBarHidden(bool) {}

bool VelnorPresenter::openUrl(const std::string& url) {
  return gx::GxFileUtils::sharedFileUtils()->openURL(url);
}

bool VelnorPresenter::presentScreens(VelnorNavigationController&, bool) { return false; }
void VelnorPresenter::dismissScreens(VelnorNavigationController&, bool) {}

bool VelnorPresenter::presentLogin(const SVelnorLoginScreen& screen) {
  return VelnorLoginScreens::present(screen);
}
bool VelnorPresenter::presentRegister(VelnorSdkDelegate* delegate, bool isAutoClose) {
  SVelnorRegistration args;
  args.delegate = delegate;
  args.isAutoClose = isAutoClose;
  return VelnorNavigationController::present(
      std::make_shared<VelnorNavigationController>(VelnorRegistrationScreens::makeRegist(args)), true);
}
bool VelnorPresenter::presentPay(VelnorSdkDelegate* delegate, const std::string& url) {
  return VelnorPayController::present(delegate, url);
}
bool VelnorPresenter::presentWeb(VelnorSdkDelegate*, const std::string&) { return false; }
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
  if (answer) answer(0, "");
}
bool VelnorPresenter::presentUserCentre(VelnorSdkDelegate* delegate, int tab, const std::string& payUrl) {
  return VelnorUserCentre::present(delegate, tab, payUrl);
}

void VelnorPresenter::showActionSheet(const std::string& title, const std::string&,
                                      const std::vector<std::string>&, int,
                                      std::function<void(int, int)>) {
  gx::GxLog("account kit: no action sheet on this platform (%s)", title.c_str());
}

SVelnorKeyWindow VelnorPresenter::keyWindow() { return {}; }
bool VelnorPresenter::hasView(int) { return false; }
void VelnorPresenter::addView(const SVelnorMenuView&) {}
void VelnorPresenter::placeView(int, const SVelnorPlacement&) {}
void VelnorPresenter::setViewHidden(int, bool) {}

void VelnorPresenter::animateView(int, const SVelnorPlacement&, double, bool,
                                  std::function<void()> done) {
  if (done) done();
}
