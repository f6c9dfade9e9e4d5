/*
 * Checks a password typed twice, sends it with the account name and pass-validate code, and on
 * success saves it and closes recovery. The opener has to fill accountName and passValidateCode
 * before okAction reads them. The answer comes back through velnorSDK_HttpRequestFinish, which
 * calls leave only after a successful reset.
 */
#include "account_kit/screens/VelnorResetPasswordController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorNavigationController.h"

VelnorResetPasswordController::VelnorResetPasswordController()
    : VelnorBaseController("VelnorResetPasswordController") {
  passwordTF.secureTextEntry = true;
  password2TF.secureTextEntry = true;
}

void VelnorResetPasswordController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  if (navigationController()) navigationController()->navigationBarHidden = false;
}

void VelnorResetPasswordController::backAction() { popOrDismiss(false); }

void VelnorResetPasswordController::okAction() {
  passwordTF.resignFirstResponder();
  password2TF.resignFirstResponder();
  if (!VelnorValidateUtil::validatePassword(passwordTF.text)) {
    showAlert(VelnorLoginInput::kBadPassword);
    return;
  }
  if (passwordTF.text != password2TF.text) {
    showAlert(kMismatch);
    return;
  }
  beginRequest("");
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneNewpassword(accountName, passwordTF.text,
                                                                  passValidateCode, this);
}

void VelnorResetPasswordController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                                const std::string& result,
                                                                const VelnorInfo&) {
  // endRequestFailed stands first so that it runs for each answer, whatever its action; the action
  // test then lets only the reset's own success through.
  if (endRequestFailed(success, result, kFailureAlert) ||
      action != VelnorHttpMgr::kPhoneNewpassword)
    return;
  VelnorUtil::savePassword(passwordTF.text);
  showAlert(kDone);
  leave();
}

void VelnorResetPasswordController::leave() {
  VelnorNavigationController* navigation = navigationController();
  if (!navigation) return;
  const auto& stack = navigation->viewControllers();
  // With opener, recovery and this screen stacked, size 3 gives index 0, the opener. The size is
  // unsigned, so a shorter stack has to return here or the subtraction below would wrap.
  if (fromAlertLogin || stack.size() < 3) {
    navigation->dismissViewControllerAnimated(true);
    return;
  }
  navigation->popToViewController(stack[stack.size() - 3].get(), true);
}
