#pragma once

#include <array>
#include <memory>
#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorCodeCountdown.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"
#include "account_kit/screens/VelnorTextField.h"

class VelnorTimer;

// The registration with three pages: an account name (page 0), a phone with
// its text-message code (page 1) and an e-mail address (page 2), each with an
// agreement tick that enables its register button. A registration the service
// accepted is stored and logged in 5 s later; the login goes to the game.
class VelnorRegistController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "Kerrowan注册";
  static constexpr char kRegistering[] = "正在注册...";
  static constexpr char kLoggingIn[] = "登录中...";
  static constexpr char kEmptyCode[] = "验证码或密码不能为空";
  static constexpr char kBadPhone[] = "请输入正确的手机号";
  static constexpr char kBadEmail[] = "请输入正确的邮箱地址";
  static constexpr char kCodeSent[] = "验证码将以短信发送到您的手机上，请注意查收！";
  static constexpr double kLoginDelay = 5.0;

  explicit VelnorRegistController(const SVelnorRegistration& args = {});
  ~VelnorRegistController() override;

  // Ignored while a request runs.
  void backAction() override;
  // The agreement ticks of the account, phone and e-mail pages: each enables
  // its page's register button only while it is ticked.
  void read1Action() { flipRead(0); }
  void read2Action() { flipRead(1); }
  void read3Action() { flipRead(2); }
  // The show-password ticks of the three pages.
  void showPassword1Action() { flipShowPassword(0); }
  void showPassword2Action() { flipShowPassword(1); }
  void showPassword3Action() { flipShowPassword(2); }
  // An agreement label: opens the service agreement.
  void readAction();
  void phoneCodeAction();
  void registAction();
  // The pager: the page the scroll view stopped on, or the one picked.
  void scrollViewDidEndDecelerating(float offsetX);
  void segmentAction(int index);
  void loginAction();
  void hidenKeyboard();
  void nextOnKeyboard(VelnorTextField& field);
  void timerAction() { m_countdown.timerAction(); }

  // The alert text for the selected page's fields (empty: fine).
  std::string checkPage() const;

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  // What the view shows.
  static std::string registerButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }
  // The view's background pattern: the opener's image (none: the view's own).
  std::string backgroundPattern;
  const std::string& codeButtonTitle() const { return m_countdown.title(); }
  bool codeButtonEnabled() const { return m_countdown.enabled(); }
  // Where the pages, the segment and the scroll view stand for the view's width.
  SVelnorRect pageFrame(int page) const;
  SVelnorRect segmentFrame() const;
  float scrollOffset() const { return static_cast<float>(segment) * viewWidth(); }

  SVelnorRegistration args;
  std::array<bool, 3> read{true, true, true};
  std::array<bool, 3> showPassword{true, true, true};
  std::array<bool, 3> registerEnabled{true, true, true};
  int segment = 0;
  bool segmentEnabled = true;
  // Page 0 (accountTF11 and passwordTF12 are the same two fields).
  VelnorTextField accountTF;
  VelnorTextField passwordTF;
  // Page 1.
  VelnorTextField phoneTF21;
  VelnorTextField codeTF23;
  VelnorTextField passwordTF24;
  // Page 2.
  VelnorTextField emailTF31;
  VelnorTextField passwordTF32;
  std::string currentName;

 protected:
  void viewDidLoad() override;

 private:
  void flipRead(int page);
  void flipShowPassword(int page);
  void setRequesting(bool requesting, const std::string& text);
  void registered();
  VelnorTextField& pagePassword(int page);

  VelnorCodeCountdown m_countdown;
  std::shared_ptr<VelnorTimer> m_loginTimer;
  std::string m_currentPassword;   // kept until the automatic login was sent
};
