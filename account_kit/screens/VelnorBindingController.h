#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorTextField.h"

class VelnorBindingController;

// The opener of the phone-binding pop-up hears how it ended.
class BindingDelegate {
 public:
  virtual ~BindingDelegate() = default;
  virtual void bindingClosed(VelnorBindingController*) {}
  virtual void bindingFinished(VelnorBindingController*) {}
};

// What the three binding screens share: their check texts and the binding
// requests' replies that each screen turns into what it shows.
namespace VelnorBinding {
inline constexpr char kBadPhone[] = "请输入正确的手机号";
inline constexpr char kNoCode[] = "请输入正确的短信验证码";
inline constexpr char kBadEmail[] = "请输入正确的邮箱地址";
inline constexpr char kCodeSent[] = "验证码将以短信发送到您的手机上，请注意查收！";
inline constexpr char kPhoneBound[] = "您的手机绑定成功！";
inline constexpr char kEmailBound[] = "您的邮箱绑定成功！";
inline constexpr char kRebind[] = "重新绑定";
inline constexpr char kBind[] = "立即绑定";
}  // namespace VelnorBinding

// The pop-up card the quick registration shows after a new account logged
// in: a phone, a text-message code and the bind button, all for the account
// that just logged in. It tells its opener when it is closed or the phone is
// bound; the opener takes it away.
class VelnorBindingController : public VelnorBaseController {
 public:
  VelnorBindingController();

  void closeAction();
  void valicodeAction();
  void bindingAction();

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  // The card's images.
  static std::string closeImage() { return bundle("velnorSDK_login_close"); }
  static std::string phoneImage() { return bundle("velnorSDK_find_tfbg"); }
  static std::string valicodeButtonImage() { return bundle("velnorSDK_find_code_tfbg"); }
  static std::string valicodeImage() { return bundle("velnorSDK_find_code_button"); }
  static std::string bindingButtonImage() { return bundle("velnorSDK_regist_go_game"); }
  static std::string backgroundImage() { return bundle("velnorSDK_alert_bg"); }

  BindingDelegate* bindingDelegate = nullptr;
  VelnorTextField phoneTF;
  VelnorTextField valicodeTF;

 private:
  std::string m_sentPhone;  // the phone of the binding under way
};
