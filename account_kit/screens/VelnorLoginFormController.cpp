/*
 * Holds the sign-in form shared by login screens: account and password fields, an auto-login tick
 * and the list of saved accounts. The form is filled from stored values on each appearance, and a
 * pick from the list overwrites it. loginAction() stores, checks and sends the form, and a
 * successful reply goes to loginSucceeded(), where a subclass decides what follows.
 */
#include "account_kit/screens/VelnorLoginFormController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"

VelnorLoginFormController::VelnorLoginFormController(std::string className)
    : VelnorBaseController(std::move(className)) {
  // Before the first login on this device the tick starts set.
  isAutoLogin = VelnorUtil::getIsAutoLogin() || VelnorUtil::getLoginTimes() <= 0;
  passwordTF.secureTextEntry = true;
  passwordTF.returnKey = VelnorTextField::kReturnDone;
  nameTF.returnKey = VelnorTextField::kReturnNext;
  ddList.delegate = this;
}

// Reads the account field's frame once, so a subclass must place the field before calling this.
void VelnorLoginFormController::viewDidLoad() { ddList.hangUnder(nameTF.frame, kListOffset); }

void VelnorLoginFormController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  nameTF.text = VelnorUtil::getLoginAccount();
  passwordTF.text = VelnorUtil::getPassword();
  handshakeIfNeeded();
}

void VelnorLoginFormController::downAction() {
  std::vector<SVelnorAccount> accounts = VelnorUtil::getAllAccount();
  // With nothing saved the list is left as it is, and no empty box opens.
  if (accounts.empty()) return;
  ddList.resultList = std::move(accounts);
  // All the accounts go in; sorting them first makes the rows shown the newest ones.
  ddList.updateData();
  ddList.setShown(true);
}

void VelnorLoginFormController::autoAction() {
  isAutoLogin = !isAutoLogin;
  VelnorUtil::saveIsAutoLogin(isAutoLogin);
}

std::string VelnorLoginFormController::autoButtonImage() const {
  return bundle(isAutoLogin ? "velnorSDK_login_gou_yes" : "velnorSDK_login_gou_no");
}

void VelnorLoginFormController::textFieldDidBeginEditing(VelnorTextField& field) {
  nameTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
  field.becomeFirstResponder();
}

// Typing only closes the list here; it does not filter it as VelnorLoginController does.
void VelnorLoginFormController::textFieldDidChange(VelnorTextField&) { ddList.setShown(false); }

void VelnorLoginFormController::nextOnKeyboard(VelnorTextField& field) {
  if (&field == &nameTF) {
    nameTF.resignFirstResponder();
    passwordTF.becomeFirstResponder();
  } else if (&field == &passwordTF) {
    loginAction();
  }
}

void VelnorLoginFormController::passValue(const std::string& name, const std::string& password,
                                          bool autoLogin) {
  if (name.empty()) return;
  ddList.setShown(false);
  nameTF.resignFirstResponder();
  nameTF.text = name;
  // The password is filled whatever the flag says, because here the flag is the auto-login tick.
  // VelnorLoginController takes the same flag as its save-password tick and clears the field when
  // it is off.
  passwordTF.text = password;
  isAutoLogin = autoLogin;
}

// What was typed is stored before it is checked: even a login the check
// refuses leaves its account at the top of the saved accounts.
void VelnorLoginFormController::loginAction() {
  nameTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
  // This form has no save-password tick, so each login attempt turns the setting on.
  VelnorUtil::saveIsSavePassword(true);
  // The last value is where VelnorLoginController passes its save-password tick; std::nullopt
  // leaves it unset.
  const SVelnorLoginRecord typed{nameTF.text, passwordTF.text, isAutoLogin, std::nullopt};
  VelnorLoginInput::storeTyped(typed);
  VelnorLoginInput::storeEntry(typed);
  if (!VelnorLoginRequest::check(nameTF.text, passwordTF.text)) return;
  m_login.send(nameTF.text, passwordTF.text, this);
  beginRequest("登录中...");
}

// Kept apart from the reply handling so that a subclass chooses when to save;
// VelnorLogin2Controller calls it last.
void VelnorLoginFormController::saveAccount() { m_login.accepted(isAutoLogin, std::nullopt); }

void VelnorLoginFormController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                            const std::string& result,
                                                            const VelnorInfo& info) {
  if (endRequestFailed(success, result, kFailureTextBox)) return;
  // Replies to other requests, such as the handshake, need nothing more once the request has
  // ended.
  if (action == VelnorHttpMgr::kPhoneLogin) loginSucceeded(info);
}
