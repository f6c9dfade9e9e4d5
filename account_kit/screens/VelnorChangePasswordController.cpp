/*
 * Checks the typed old and new passwords on the device, sends both with the current account name
 * to the server and shows the outcome. The screen passes itself as the receiver of the reply, so
 * changePasswordAction() starts a request that velnorSDK_HttpRequestFinish() ends.
 */
#include "account_kit/screens/VelnorChangePasswordController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"

VelnorChangePasswordController::VelnorChangePasswordController()
    : VelnorBaseController("VelnorChangePasswordController") {
  // showPassword starts true, so both fields open in clear; secureTextEntry must stay its opposite
  // in both.
  oldPasswordTF.secureTextEntry = !showPassword;
  mynewPasswordTF.secureTextEntry = !showPassword;
}

void VelnorChangePasswordController::backAction() { popOrDismiss(false); }

void VelnorChangePasswordController::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  if (&field == &oldPasswordTF) mynewPasswordTF.becomeFirstResponder();
}

void VelnorChangePasswordController::showPasswordAction() {
  showPassword = !showPassword;
  oldPasswordTF.secureTextEntry = !showPassword;
  mynewPasswordTF.secureTextEntry = !showPassword;
}

void VelnorChangePasswordController::changePasswordAction() {
  // The old password is tested first and the first failure returns, so one tap gives at most one
  // alert and a refused password sends no request.
  if (!VelnorValidateUtil::validatePassword(oldPasswordTF.text)) {
    showAlert(std::string("请输入正确的旧密码,") + VelnorLoginInput::kBadPassword);
    return;
  }
  if (!VelnorValidateUtil::validatePassword(mynewPasswordTF.text)) {
    showAlert(std::string("请输入正确的新密码,") + VelnorLoginInput::kBadPassword);
    return;
  }
  oldPasswordTF.resignFirstResponder();
  mynewPasswordTF.resignFirstResponder();
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneRevisePass(
      VelnorUtil::getCurrentAccountName(), oldPasswordTF.text, mynewPasswordTF.text, this);
  beginRequest("");
}

void VelnorChangePasswordController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                                 const std::string& result,
                                                                 const VelnorInfo&) {
  // endRequestFailed() is the left operand so that it runs for every reply; only a successful
  // password change gets the done message.
  if (!endRequestFailed(success, result, kFailureAlert) &&
      action == VelnorHttpMgr::kPhoneRevisePass)
    showAlert(kDone);
}
