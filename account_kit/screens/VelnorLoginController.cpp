/*
 * Runs a login screen with save-password and auto-login ticks, a list of matching accounts and an
 * optional logo animation. Stored values fill the form each time it appears, and loginAction()
 * stores what was typed, checks it and sends it. Handshake and login replies both arrive in
 * velnorSDK_HttpRequestFinish(), which acts further only on a successful login. The animation and
 * the requests share userInteractionEnabled, so the order in which they set it matters.
 */
#include "account_kit/screens/VelnorLoginController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"

VelnorLoginController::VelnorLoginController() : VelnorBaseController("VelnorLoginController") {
  // Until a login has been counted both ticks start set, whatever was saved: with a count of 0 and
  // both settings off they show on, with a count of 1 they show off.
  const bool firstLogin = VelnorUtil::getLoginTimes() <= 0;
  isSavePassword = VelnorUtil::getIsSavePassword() || firstLogin;
  isAutoLogin = VelnorUtil::getIsAutoLogin() || firstLogin;
  accountTF.tag = 147;
  accountTF.returnKey = VelnorTextField::kReturnNext;
  passwordTF.secureTextEntry = true;
  passwordTF.returnKey = VelnorTextField::kReturnDone;
  ddList.delegate = this;
}

void VelnorLoginController::viewDidLoad() {
  if (isPlayAni) addAnimation();
}

void VelnorLoginController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  // This runs on each appearance, so coming back from a pushed screen replaces unsent typing with
  // the stored login.
  accountTF.text = VelnorUtil::getLoginAccount();
  passwordTF.text = VelnorUtil::getPassword();
  layout();
  // Whether or not a login is out: this screen does not ask.
  sendHandshake("初始化...");
}

// Each control hangs off the one above it. At width 320, x0 is 20, the account field spans y 90 to
// 120, the password 135 to 165 and the rest starts at 175. At width 480, x0 is 100 and the account
// field starts at 60, so the rest starts at 145.
void VelnorLoginController::layout() {
  const float w = viewWidth();
  const float h = viewHeight();
  const float x0 = (w - 280) / 2;
  const bool wide = w > 320;
  logoFrame = {x0, 5, 280, wide ? 50.0f : 80.0f};
  accountTF.frame = {x0, wide ? 60.0f : 90.0f, 280, 30};
  passwordTF.frame = {x0, accountTF.frame.bottom() + 15, 280, 30};
  belowFrame = {x0, passwordTF.frame.bottom() + 10, 280, 100};
  ddList.frame = {accountTF.frame.x + 10, accountTF.frame.bottom(), VelnorDDList::kWidth, 0};
  // The animation's side and background are worked out only while it runs, so a rotation during
  // the logo updates them too.
  if (m_animation.isRunning()) {
    m_animationSide = w >= 768 ? 600 : 300;
    m_animationBackground = VelnorLogoAnimation::background(w, h);
  }
}

void VelnorLoginController::addAnimation() {
  userInteractionEnabled = false;
  if (navigationController()) navigationController()->navigationBarHidden = true;
  m_animation.start([this] { animStop(); });
  // Must follow start(), because layout() skips the animation's values until isRunning() is true.
  layout();
}

void VelnorLoginController::animStop() {
  userInteractionEnabled = true;
  if (navigationController()) navigationController()->navigationBarHidden = false;
  // The screen status is shared by the whole kit. This class never fills savedScreenStatus, so
  // whoever presents the screen with the animation must set it, or 0 is written.
  VelnorSdkConfig::defaultSdkConfig().screenStatus = savedScreenStatus;
  layout();
}

void VelnorLoginController::backAction() {
  if (navigationController()) navigationController()->dismissViewControllerAnimated(true);
}

void VelnorLoginController::hidenKeyboard() {
  accountTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
}

void VelnorLoginController::textFieldDidBeginEditing(VelnorTextField& field) {
  // Both fields give up the keyboard first, so that one field at most is first responder.
  hidenKeyboard();
  field.becomeFirstResponder();
}

void VelnorLoginController::textFieldDidChange(VelnorTextField& field) {
  // The focus test keeps the list closed when the text changes without the user typing in the
  // field.
  if (&field == &accountTF && accountTF.isFirstResponder) ddList.showMatches(accountTF.text);
}

void VelnorLoginController::nextOnKeyboard(VelnorTextField& field) {
  if (&field == &accountTF) {
    accountTF.resignFirstResponder();
    passwordTF.becomeFirstResponder();
  } else if (&field == &passwordTF) {
    loginAction();
  }
}

void VelnorLoginController::passValue(const std::string& name, const std::string& password,
                                      bool flag) {
  if (name.empty()) return;
  ddList.setShown(false);
  accountTF.resignFirstResponder();
  accountTF.text = name;
  // The pick changes the tick on screen only; the saved setting changes in savePasswordAction().
  // isAutoLogin keeps its value although the flag comes from the entry's auto-login.
  isSavePassword = flag;
  passwordTF.text = flag ? password : std::string();
}

std::string VelnorLoginController::savePasswordImage() const {
  return tickImage(isSavePassword);
}

std::string VelnorLoginController::autoLoginImage() const {
  return tickImage(isAutoLogin);
}

void VelnorLoginController::savePasswordAction() {
  isSavePassword = !isSavePassword;
  // Saved at the tap, so the choice lasts even if no login follows.
  VelnorUtil::saveIsSavePassword(isSavePassword);
}

void VelnorLoginController::autoLoginAction() {
  isAutoLogin = !isAutoLogin;
  VelnorUtil::saveIsAutoLogin(isAutoLogin);
}

void VelnorLoginController::loginAction() {
  hidenKeyboard();
  // What was typed is stored before it is checked.
  VelnorLoginInput::storeTyped({accountTF.text, passwordTF.text, isAutoLogin, isSavePassword});
  // A refused login ends here without a request, but the typed values stay stored and will fill
  // the form next time.
  if (!VelnorLoginRequest::check(accountTF.text, passwordTF.text)) return;
  m_login.send(accountTF.text, passwordTF.text, this);
  beginRequest("登录中...");
}

void VelnorLoginController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                        const std::string& result,
                                                        const VelnorInfo& info) {
  // Must come before the next line, which locks input again when a reply, such as the handshake's,
  // arrives while the logo still runs.
  const bool failed = endRequestFailed(success, result, kFailureAlert);
  if (m_animation.isRunning()) userInteractionEnabled = false;  // the logo holds input for its 3 s
  if (failed || action != VelnorHttpMgr::kPhoneLogin) return;
  if (isAutoClose && navigationController()) navigationController()->dismissViewControllerAnimated(true);
  // The entry is saved before the delegate hears of the login; VelnorLogin2Controller does it the
  // other way round.
  m_login.saveEntry(isAutoLogin, isSavePassword);
  VelnorLoginRequest::report(delegate, info, this);
  // Counted only after a successful login; from then on the constructor follows the saved ticks.
  VelnorUtil::loginTimesPlus();
}

void VelnorLoginController::registAction() {
  hidenKeyboard();
  SVelnorRegistration args;
  args.delegate = delegate;
  args.bgImage = bgImage;
  args.fromLogin = true;
  args.isAutoClose = isAutoClose;
  auto screen = VelnorRegistrationScreens::makeRegist(args);
  if (screen && navigationController()) navigationController()->pushViewController(screen, true);
}

void VelnorLoginController::findPasswordAction() {
  // isPresent keeps its default of false, so the back button there pops to this screen.
  auto find = std::make_shared<VelnorFindPasswordController>();
  find->delegate = delegate;
  if (navigationController()) navigationController()->pushViewController(find, true);
}
