/*
 * Drives a registration screen with three pages, picked by segment: account, phone with a code,
 * and e-mail. registAction() checks the current page, copies its name and password to currentName
 * and m_currentPassword and sends the matching request. A successful reply runs registered(),
 * which saves the account and starts a timer for loginAction(); that logs in with the same copies.
 * Each reply first unlocks the screen through setRequesting(), and steps that need more waiting
 * lock it again.
 */
#include "account_kit/screens/VelnorRegistController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorTimer.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorLoginView.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRandomAccount.h"
#include "account_kit/screens/VelnorWebController.h"

VelnorRegistController::VelnorRegistController(const SVelnorRegistration& registration)
    : VelnorBaseController("VelnorRegistController"), args(registration) {
  delegate = args.delegate;
  accountTF.returnKey = VelnorTextField::kReturnNext;
  for (VelnorTextField* done : {&passwordTF, &passwordTF24, &passwordTF32})
    done->returnKey = VelnorTextField::kReturnDone;
}

VelnorRegistController::~VelnorRegistController() {
  // The timer calls loginAction() through a bare this, so it is stopped with the screen.
  if (m_loginTimer) m_loginTimer->invalidate();
}

void VelnorRegistController::viewDidLoad() {
  if (!args.bgImage.empty()) backgroundPattern = args.bgImage;
  const SVelnorRandomAccount proposed = SVelnorRandomAccount::make();
  accountTF.text = proposed.account;
  passwordTF.text = proposed.password;
  // Each page has its own show-password switch, and the fields must start out matching them.
  for (int page = 0; page < 3; ++page) pagePassword(page).secureTextEntry = !showPassword[page];
}

VelnorTextField& VelnorRegistController::pagePassword(int page) {
  // Any page other than 0 and 1 gets the third field, so callers have to keep the index within 0
  // to 2.
  return page == 0 ? passwordTF : page == 1 ? passwordTF24 : passwordTF32;
}

SVelnorRect VelnorRegistController::segmentFrame() const {
  const float width = viewWidth();
  // The 280-wide control is centred: a 320-wide view gives x 20 and y 15, a 480-wide one gives x
  // 100 and y 5.
  return {(width - 280) / 2, width > 320 ? 5.0f : 15.0f, 280, 44};
}

SVelnorRect VelnorRegistController::pageFrame(int page) const {
  const float width = viewWidth();
  // Pages lie side by side, one view width apart, with a 320-wide column centred in each. In a
  // 480-wide view page 1 starts at 480 + 80 = 560; in a 320-wide view it starts at 320.
  const float x = static_cast<float>(page) * width + (width > 320 ? (width - 320) / 2 : 0);
  return {x, 0, 320, viewHeight()};
}

void VelnorRegistController::backAction() {
  // Leaving is refused while a request runs, because the HTTP manager was given this screen as the
  // listener for the reply.
  if (!isRequesting) popOrDismiss(!args.fromLogin);
}

void VelnorRegistController::flipRead(int page) {
  read.at(static_cast<size_t>(page)) = !read[static_cast<size_t>(page)];
  // The register button follows the agreement tick of its own page: withdrawing the tick turns the
  // button off.
  registerEnabled[static_cast<size_t>(page)] = read[static_cast<size_t>(page)];
}

void VelnorRegistController::flipShowPassword(int page) {
  const bool shown = showPassword.at(static_cast<size_t>(page)) = !showPassword[static_cast<size_t>(page)];
  // The switch says whether the password is visible, the field whether it is hidden, hence the
  // negation.
  pagePassword(page).secureTextEntry = !shown;
}

void VelnorRegistController::readAction() { VelnorWebController::pushAgreement(*this); }

void VelnorRegistController::scrollViewDidEndDecelerating(float offsetX) {
  // The division drops the fraction: at width 480 an offset of 960 gives page 2, and 479 still
  // gives page 0. A view without a width keeps the current segment instead of dividing by zero.
  if (viewWidth() > 0) segment = static_cast<int>(offsetX / viewWidth());
}

void VelnorRegistController::segmentAction(int index) { segment = index; }

void VelnorRegistController::hidenKeyboard() {
  for (VelnorTextField* field :
       {&accountTF, &passwordTF, &phoneTF21, &codeTF23, &passwordTF24, &emailTF31, &passwordTF32})
    field->resignFirstResponder();
}

// The field resigns first and then the next one on its page takes over. The three password fields
// match no case, so Return there just closes the keyboard.
void VelnorRegistController::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  if (&field == &accountTF) passwordTF.becomeFirstResponder();
  if (&field == &phoneTF21) codeTF23.becomeFirstResponder();
  if (&field == &codeTF23) passwordTF24.becomeFirstResponder();
  if (&field == &emailTF31) passwordTF32.becomeFirstResponder();
}

std::string VelnorRegistController::checkPage() const {
  switch (segment) {
    case 0:
      return VelnorLoginInput::check(accountTF.text, passwordTF.text);
    case 1:
      // Blank code or password is reported before the format of the phone is looked at, so the
      // alert names one problem at a time.
      if (codeTF23.text.empty() || passwordTF24.text.empty()) return kEmptyCode;
      if (!VelnorValidateUtil::isMobileNumber(phoneTF21.text)) return kBadPhone;
      if (!VelnorValidateUtil::validatePassword(passwordTF24.text)) return VelnorLoginInput::kBadPassword;
      return {};
    case 2:
      if (emailTF31.text.empty() || passwordTF32.text.empty()) return VelnorLoginInput::kEmpty;
      if (!VelnorValidateUtil::isEmail(emailTF31.text)) return kBadEmail;
      if (!VelnorValidateUtil::validatePassword(passwordTF32.text)) return VelnorLoginInput::kBadPassword;
      return {};
    default:
      return {};
  }
}

void VelnorRegistController::setRequesting(bool requesting, const std::string& text) {
  if (requesting)
    showLoading(text);
  else
    hiddenLoading();
  // The end of a request does not enable the button by itself: with read[0] unticked it stays off.
  registerEnabled[0] = !requesting && read[0];
  segmentEnabled = !requesting;
  isRequesting = requesting;
}

void VelnorRegistController::phoneCodeAction() {
  if (!VelnorValidateUtil::isMobileNumber(phoneTF21.text)) {
    showAlert(kBadPhone);
    return;
  }
  // The code button goes off before the request leaves. A failed reply turns it on again, while a
  // successful one hands it to the countdown.
  m_countdown.setEnabled(false);
  isRequesting = true;
  showLoading("");
  phoneTF21.resignFirstResponder();
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneValidateCode(phoneTF21.text, this);
}

void VelnorRegistController::registAction() {
  hidenKeyboard();
  // Only the visible page is checked; what was typed on the other two does not block the
  // registration.
  const std::string error = checkPage();
  if (!error.empty()) {
    showAlert(error);
    return;
  }
  VelnorHttpMgr& http = VelnorHttpMgr::sharedVelnorHttpMgr();
  setRequesting(true, kRegistering);
  // The name and password sent become the current ones and are stored at once.
  if (segment == 1) {
    // The login after the registration uses these copies, so later edits of the fields cannot send
    // a different name or password.
    currentName = phoneTF21.text;
    m_currentPassword = passwordTF24.text;
    http.velnorSDK_PhoneRegister(currentName, m_currentPassword, codeTF23.text, this);
  } else if (segment == 2) {
    currentName = emailTF31.text;
    m_currentPassword = passwordTF32.text;
    http.velnorSDK_EmailRegister(currentName, m_currentPassword, this);
  } else {
    currentName = accountTF.text;
    m_currentPassword = passwordTF.text;
    http.velnorSDK_NormalRegister(currentName, m_currentPassword, this);
  }
  VelnorUtil::saveLoginAccount(currentName);
  VelnorUtil::savePassword(m_currentPassword);
}

void VelnorRegistController::loginAction() {
  isRequesting = true;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin(currentName, m_currentPassword, this);
  // The page drops its copy once the login call has been made. registered() has stored the
  // password by then, so the clearing must not move ahead of that.
  m_currentPassword.clear();
}

void VelnorRegistController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                         const std::string& result,
                                                         const VelnorInfo& info) {
  // Every reply, the key handshake's included, gives the screen back.
  endRequest();
  setRequesting(false, "");
  if (!success) {
    showAlert(result);
    // Only a failed code request needs this, since phoneCodeAction() is what turned the button
    // off.
    if (action == VelnorHttpMgr::kPhoneValidateCode) m_countdown.setEnabled(true);
    // When the keys are being renewed, the screen is locked again until the handshake's own reply
    // arrives here.
    if (renewKeysAfter(action, info)) setRequesting(true, "");
    return;
  }
  if (action == VelnorHttpMgr::kPhoneValidateCode) {
    m_countdown.start();
    // The countdown is already running when the alert tells the player to look for the message.
    showAlert(kCodeSent);
  } else if (action >= VelnorHttpMgr::kPhoneRegister && action <= VelnorHttpMgr::kNormalRegister) {
    registered();
  } else if (action == VelnorHttpMgr::kPhoneLogin) {
    // The login view's completion block runs first, if that view still exists; then the stack is
    // dismissed when isAutoClose asks for it, and the game hears the result after both.
    if (auto view = args.loginView.lock()) view->executeCompletionBlock(0);
    if (args.isAutoClose && navigationController()) navigationController()->dismissViewControllerAnimated(true);
    if (delegate)
      delegate->velnorSDK_LoginBack(true, VelnorJson::text(info, "id"), VelnorJson::text(info, "name"),
                                    VelnorJson::text(info, "token"), this);
    VelnorUtil::loginTimesPlus();
  }
}

// An account the service accepted gets its saved entry.
void VelnorRegistController::registered() {
  VelnorUtil::saveLoginAccount(currentName);
  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::savePassword(m_currentPassword);
  SVelnorAccount entry = VelnorLoginInput::savedEntry(currentName, m_currentPassword);
  entry.isSavePassword = true;
  VelnorUtil::saveCurrentAccount(entry);
  // The reply handler has just unlocked the screen; this locks it again so that the player can
  // neither leave nor switch pages during the delay before the login.
  setRequesting(true, kLoggingIn);
  // A repeated registration replaces the waiting timer, so one login is sent and not two.
  if (m_loginTimer) m_loginTimer->invalidate();
  m_loginTimer = VelnorTimer::scheduledTimer(kLoginDelay, false, [this] { loginAction(); });
}
