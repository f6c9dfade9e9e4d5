#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorTextField.h"

// The signed-in player's password change ("修改密码"), pushed from the user
// centre: the old and the new password, with a tick that shows them in clear.
// The screen stays open after the change.
class VelnorChangePasswordController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "修改密码";
  static constexpr char kDone[] = "您的密码修改成功！";

  VelnorChangePasswordController();

  // The bar's "返回": pops this screen.
  void backAction() override;
  void showPasswordAction();
  void changePasswordAction();
  // Return: from the old password to the new; there the keyboard closes.
  void nextOnKeyboard(VelnorTextField& field);
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  std::string showPasswordImage() const { return tickImage(showPassword); }
  static std::string changePasswordButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }

  bool showPassword = true;
  VelnorTextField oldPasswordTF;
  VelnorTextField mynewPasswordTF;
};
