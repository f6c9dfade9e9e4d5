#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorTextField.h"

// The new password typed twice ("重置密码"), pushed by a recovery screen once
// the code was accepted; it sends the reset with the service's pass-validate
// code and then goes back to the screen recovery was opened from.
class VelnorResetPasswordController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "重置密码";
  static constexpr char kMismatch[] = "两次输入密码不一致";
  static constexpr char kDone[] = "密码重置成功";

  VelnorResetPasswordController();

  // The bar's "返回": pops this screen.
  void backAction() override;
  void okAction();
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  static std::string okButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }

  std::string accountName;
  std::string passValidateCode;
  bool fromAlertLogin = false;
  VelnorTextField passwordTF;
  VelnorTextField password2TF;

 protected:
  void viewWillAppear() override;

 private:
  // Back to where recovery was opened: the screen two below this one, or
  // the whole stack closes when recovery is its root or came over the alert login.
  void leave();
};
