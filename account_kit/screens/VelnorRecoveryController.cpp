/*
 * Carries the two steps of a password recovery that its derived screens share. requestCode() asks
 * for a text message and checkCode() sends the typed code; both validate first and end in
 * velnorSDK_HttpRequestFinish(). There a sent code goes to the codeSent() hook, and an accepted
 * code pushes the reset screen. m_checkedAccount links the second request to its reply.
 */
#include "account_kit/screens/VelnorRecoveryController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorResetPasswordController.h"

std::string VelnorRecoveryController::validate1() const {
  // Blank fields are reported before badly formed ones, so a malformed account with no phone gives
  // kEmpty and not kBadAccount.
  if (accountTF.text.empty() || phoneTF.text.empty()) return kEmpty;
  if (!VelnorValidateUtil::validateAccountOrEmail(accountTF.text)) return VelnorLoginInput::kBadAccount;
  if (!VelnorValidateUtil::isMobileNumber(phoneTF.text)) return kBadPhone;
  return {};
}

std::string VelnorRecoveryController::validate2(const std::string& code) const {
  std::string error = validate1();
  // The account and phone errors win: a missing code is reported only when both of those pass.
  if (error.empty() && code.empty()) error = kNoCode;
  return error;
}

void VelnorRecoveryController::requestCode(std::initializer_list<VelnorTextField*> resigned) {
  const std::string error = validate1();
  if (!error.empty()) {
    showAlert(error);
    return;
  }
  for (VelnorTextField* field : resigned) field->resignFirstResponder();
  beginRequest("");
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneValidateCodeForPass(accountTF.text, phoneTF.text,
                                                                          this);
}

void VelnorRecoveryController::checkCode(const std::string& code) {
  const std::string error = validate2(code);
  if (!error.empty()) {
    showAlert(error);
    return;
  }
  // The account field can change while the request is out, so the reset screen and the saved login
  // account use the name that was actually checked.
  m_checkedAccount = accountTF.text;
  beginRequest("");
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneValidate(accountTF.text, phoneTF.text, code, this);
}

void VelnorRecoveryController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                           const std::string& result,
                                                           const VelnorInfo& info) {
  if (endRequestFailed(success, result, kFailureAlert)) {
    // Expired keys: the handshake goes out again under the loading box.
    renewKeysAfter(action, info);
    return;
  }
  if (action == VelnorHttpMgr::kPhoneValidateCodeForPass) {
    codeSent();
  } else if (action == VelnorHttpMgr::kPhoneValidate) {
    auto reset = std::make_shared<VelnorResetPasswordController>();
    reset->delegate = delegate;
    reset->accountName = m_checkedAccount;
    // The reset screen needs this code from the reply along with the account name, so both are set
    // before it is pushed.
    reset->passValidateCode = VelnorJson::text(info, "passValidateCode");
    // The derived screen decides through resetDismisses() how the reset screen will leave.
    reset->fromAlertLogin = resetDismisses();
    if (navigationController()) navigationController()->pushViewController(reset, true);
    VelnorUtil::saveLoginAccount(m_checkedAccount);
  }
}
