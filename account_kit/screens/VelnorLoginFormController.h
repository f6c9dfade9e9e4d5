#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorDDList.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorTextField.h"

// The sign-in form that the alert login and the full-screen login share: the
// account and password fields with the saved-account drop-down, the
// auto-login tick, the input checks and the login request. What a successful
// login does next is each screen's own (loginSucceeded). Main thread only.
class VelnorLoginFormController : public VelnorBaseController, public VelnorDDListDelegate {
 public:
  static constexpr float kListOffset = 10;  // the drop-down's x past the account field's

  explicit VelnorLoginFormController(std::string className);

  // The drop-down button: every saved account, when there is one.
  void downAction();
  // The auto-login tick: flips and stores the switch.
  void autoAction();
  // Checks the fields (an alert names what is wrong; nothing is sent or
  // stored) and sends the login under the loading box "登录中...".
  void loginAction();

  // The view's reports on its fields.
  void textFieldDidBeginEditing(VelnorTextField& field);
  // Any change of a field's text hides the drop-down.
  void textFieldDidChange(VelnorTextField& field);
  // Return: from the account to the password; in the password, the login.
  void nextOnKeyboard(VelnorTextField& field);

  // A drop-down pick (an empty name is ignored): fills both fields and takes
  // the entry's auto-login flag.
  void passValue(const std::string& name, const std::string& password, bool isAutoLogin) override;
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  // "…velnorSDK_login_gou_yes" when the tick is set, else "…velnorSDK_login_gou_no".
  std::string autoButtonImage() const;

  VelnorTextField nameTF;
  VelnorTextField passwordTF;
  VelnorDDList ddList;
  bool isAutoLogin = false;
  bool isAutoClose = false;
  std::string bgImage;

 protected:
  void viewDidLoad() override;
  // The fields get the last account and its kept password; the handshake
  // goes out when a key is missing.
  void viewWillAppear() override;
  // A successful login reply (action 1).
  virtual void loginSucceeded(const VelnorInfo& info) = 0;
  // Tells the game: velnorSDK_LoginBack(YES, id, name, token, this screen).
  void reportLogin(const VelnorInfo& info) { VelnorLoginRequest::report(delegate, info, this); }
  // The login the service just accepted: its saved entry again and one more
  // login on this device.
  void saveAccount();

 private:
  VelnorLoginRequest m_login;
};
