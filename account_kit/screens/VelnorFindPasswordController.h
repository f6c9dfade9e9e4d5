#pragma once

#include <string>

#include "account_kit/screens/VelnorCodeCountdown.h"
#include "account_kit/screens/VelnorRecoveryController.h"

// The second password-recovery screen ("找回密码"), reached from the login
// view (presented as the root of its own stack) and from the older
// full-screen login (pushed). Once a code is sent its code button counts down
// from 60 seconds, disabled until the count ends.
class VelnorFindPasswordController : public VelnorRecoveryController {
 public:
  static constexpr char kTitle[] = "找回密码";
  static constexpr char kCodeTitle[] = "获取验证码";

  VelnorFindPasswordController();

  void backAction() override;
  void getValicationAction();
  void okAction();
  // Return: account → phone → code; in the code field the keyboard closes.
  void nextOnKeyboard(VelnorTextField& field);
  // One second of the countdown.
  void timerAction() { m_countdown.timerAction(); }

  const std::string& getValicationTitle() const { return m_countdown.title(); }
  bool getValicationEnabled() const { return m_countdown.enabled(); }
  static std::string okButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }

  bool isPresent = false;
  VelnorTextField valicationTF;

 protected:
  void codeSent() override;

 private:
  VelnorCodeCountdown m_countdown;
};
