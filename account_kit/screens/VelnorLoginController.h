#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorDDList.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorLogoAnimation.h"
#include "account_kit/screens/VelnorTextField.h"

// The kit's second full-screen login ("Kerrowan登录"), which no path of the
// kit opens; a host may present it itself. Remember-password and auto-login
// ticks, a drop-down that filters the saved accounts by the typed prefix and
// an optional logo animation first. Its registration and recovery screens
// are pushed on its stack.
class VelnorLoginController : public VelnorBaseController, public VelnorDDListDelegate {
 public:
  static constexpr char kTitle[] = "Kerrowan登录";

  VelnorLoginController();

  void registAction();
  void loginAction();
  void savePasswordAction();
  void autoLoginAction();
  void findPasswordAction();
  // The bar's "返回" (with isShowBack): the screen closes.
  void backAction() override;
  void hidenKeyboard();
  // Places the controls for the view's size.
  void layout();
  void layoutForRotation() override { layout(); }

  void textFieldDidBeginEditing(VelnorTextField& field);
  // While the account field has the keyboard: the saved accounts it begins.
  void textFieldDidChange(VelnorTextField& field);
  // Return: from the account to the password; in the password, the login.
  void nextOnKeyboard(VelnorTextField& field);
  // A pick: the entry's flag is the save-password tick, and the password is
  // filled only when it is set.
  void passValue(const std::string& name, const std::string& password, bool isAutoLogin) override;
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  std::string savePasswordImage() const;
  std::string autoLoginImage() const;
  bool hasBackButton() const { return isShowBack; }
  bool isAnimating() const { return m_animation.isRunning(); }
  // The animation's logo side and background while it runs.
  float animationSide() const { return m_animationSide; }
  const std::string& animationBackground() const { return m_animationBackground; }

  bool isSavePassword = false;
  bool isAutoLogin = false;
  bool isShowBack = false;
  bool isAutoClose = false;
  bool isPlayAni = false;
  std::string logoImage;
  std::string bgImage;
  int savedScreenStatus = 0;

  VelnorTextField accountTF;
  VelnorTextField passwordTF;
  VelnorDDList ddList;
  SVelnorRect logoFrame;
  SVelnorRect belowFrame;

  void viewWillAppear() override;

 protected:
  void viewDidLoad() override;

 private:
  void addAnimation();
  void animStop();

  VelnorLogoAnimation m_animation;
  float m_animationSide = 0;
  std::string m_animationBackground;
  VelnorLoginRequest m_login;
};
