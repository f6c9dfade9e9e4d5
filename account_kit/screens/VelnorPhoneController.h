#pragma once

#include <string>

#include "account_kit/screens/VelnorBindingController.h"
#include "account_kit/screens/VelnorCodeCountdown.h"

// The user centre's phone-binding page ("绑定手机号"): a greeting, the phone
// and code fields, a code button that counts down once a code is sent and the
// bind button. The code and the binding both name the logged-in account.
class VelnorPhoneController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "绑定手机号";

  VelnorPhoneController() : VelnorBaseController("VelnorPhoneController") {}

  // Pops the page.
  void backAction() override;
  void codeAction();
  void bindingAction();
  void nextOnKeyboard(VelnorTextField& field);
  void timerAction() { m_countdown.timerAction(); }

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  const std::string& codeButtonTitle() const { return m_countdown.title(); }
  bool codeButtonEnabled() const { return m_countdown.enabled(); }
  static std::string bindingButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }

  std::string nameLabel;
  std::string bindingButtonTitle;
  VelnorTextField phoneTF;
  VelnorTextField codeTF;

 protected:
  void viewDidLoad() override;

 private:
  VelnorCodeCountdown m_countdown;
  std::string m_sentPhone;
};

// The user centre's e-mail binding page ("绑定邮箱").
class VelnorEmailController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "绑定邮箱";

  VelnorEmailController() : VelnorBaseController("VelnorEmailController") {}

  void backAction() override;
  void bindingAction();
  void nextOnKeyboard(VelnorTextField& field) { field.resignFirstResponder(); }

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  static std::string bindingButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }

  std::string nameLabel;
  std::string bindingButtonTitle;
  VelnorTextField emailTF;

 protected:
  void viewDidLoad() override;

 private:
  std::string m_sentEmail;
};
