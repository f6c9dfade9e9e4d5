#pragma once

#include <initializer_list>
#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorTextField.h"

// What the two password-recovery screens share: the account and phone fields,
// their input checks, the request for a text-message code (action 7), the
// code check (action 8) that pushes the reset screen with the service's
// pass-validate code, and their replies. Each screen has its own code field
// and decides what a sent code shows.
class VelnorRecoveryController : public VelnorBaseController {
 public:
  static constexpr char kEmpty[] = "账号或手机不能为空";
  static constexpr char kBadPhone[] = "请输入正确的手机号";
  static constexpr char kNoCode[] = "请输入短信验证码";
  static constexpr char kCodeSent[] = "验证码将以短信发送到您的手机上，请注意查收！";

  using VelnorBaseController::VelnorBaseController;

  // The alert text for the account and phone (empty: fine).
  std::string validate1() const;
  // The same, then the code.
  std::string validate2(const std::string& code) const;

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  VelnorTextField accountTF;
  VelnorTextField phoneTF;

 protected:
  // Checks the account and phone (a refused check leaves the keyboard as it
  // is); then the fields resign and the code is asked for under the loading box.
  void requestCode(std::initializer_list<VelnorTextField*> resigned);
  // Checks the three fields, then sends the code check under the loading box.
  void checkCode(const std::string& code);
  // The service sent the code.
  virtual void codeSent() { showAlert(kCodeSent); }
  // Whether the reset screen leaves by dismissing the whole stack.
  virtual bool resetDismisses() const { return false; }

 private:
  std::string m_checkedAccount;
};
