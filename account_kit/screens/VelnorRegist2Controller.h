#pragma once

#include <memory>
#include <string>

#include "account_kit/screens/VelnorBindingController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"
#include "account_kit/screens/VelnorTextField.h"

class VelnorNavigationController;
class VelnorTimer;

// The quick registration: it proposes an account and a password (the player
// may type another password), registers them, logs the new account in 5 s
// later, asks whether to bind a phone and hands the login back to the game.
class VelnorRegist2Controller : public VelnorBaseController, public BindingDelegate {
 public:
  static constexpr char kRegistering[] = "正在注册...";
  static constexpr char kLoggingIn[] = "登录中...";
  static constexpr char kBindQuestion[] = "是否绑定手机号？";
  static constexpr double kLoginDelay = 5.0;
  static constexpr int kBindQuestionTag = 111;

  explicit VelnorRegist2Controller(const SVelnorRegistration& args = {});
  ~VelnorRegist2Controller() override;

  void backAction() override;
  void changeAccountAction() { backAction(); }
  void modifyAction();
  void goGameAction();
  void agreementAction();
  // Return: from the account to the password; in the password, goGameAction.
  void nextOnKeyboard(VelnorTextField& field);
  void textFieldDidBeginEditing(VelnorTextField& field);

  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;
  // The binding question's answer: 1 "绑定" opens the pop-up, 0 "取消" goes back to the game.
  void alertViewClickedButtonAtIndex(int tag, int index);
  void bindingClosed(VelnorBindingController* binding) override;
  void bindingFinished(VelnorBindingController* binding) override { bindingClosed(binding); }

  // The view's images.
  static std::string backgroundImage() { return bundle("velnorSDK_login_bg"); }  // a pattern
  static std::string backImage() { return bundle("velnorSDK_login_back"); }
  static std::string logoImage() { return bundle("velnorSDK_regist_logo"); }
  static std::string lineImage() { return bundle("velnorSDK_regist_line"); }
  static std::string nameIcon() { return bundle("velnorSDK_login_name"); }
  static std::string passwordIcon() { return bundle("velnorSDK_login_password"); }
  static std::string fieldBackground() { return bundle("velnorSDK_login_tf_bg"); }
  static std::string modifyImage() { return bundle("velnorSDK_regist_modify_bg"); }
  static std::string goGameImage() { return bundle("velnorSDK_regist_go_game"); }
  static std::string coverImage() { return bundle("velnorSDK_regist_cover"); }

  SVelnorRegistration args;
  VelnorTextField nameTF;
  VelnorTextField passwordTF;
  bool randomLabelHidden = false;  // the note that the account was made up
  bool goGameButtonEnabled = true;
  bool coverHidden = true;
  bool isShowingBinding = false;
  std::string passId, accountName, token;

  // The binding pop-up while it shows.
  VelnorBindingController* binding() const;

 protected:
  void viewDidLoad() override;
  void viewWillAppear() override;

 private:
  void loginLater();
  void askBinding();
  void backToGame();

  std::shared_ptr<VelnorTimer> m_loginTimer;
  std::shared_ptr<VelnorNavigationController> m_binding;
};
