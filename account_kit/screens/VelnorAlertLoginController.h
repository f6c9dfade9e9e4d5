#pragma once

#include "account_kit/screens/VelnorLoginFormController.h"

// The small login shown as a pop-up card over the game: the sign-in form with
// register, find-password and close buttons. Registration and recovery open
// over the game, each in a stack of its own, while the card stays underneath.
// A successful login reports to the game, brings the floating menu back,
// stores the login and closes the card.
class VelnorAlertLoginController : public VelnorLoginFormController {
 public:
  VelnorAlertLoginController();

  void registAction();
  void findAction();
  // Tells the game velnorSDK_BackGame(NO), brings the menu back and closes the card.
  void closeAction();

  // The images of the card (the auto-login tick's is autoButtonImage).
  static std::string backgroundImage() { return bundle("velnorSDK_alert_bg"); }
  static std::string closeImage() { return bundle("velnorSDK_login_close"); }
  static std::string nameIcon() { return bundle("velnorSDK_alert_name"); }
  static std::string passwordIcon() { return bundle("velnorSDK_alert_password"); }
  static std::string fieldBackground() { return bundle("velnorSDK_find_tfbg"); }
  static std::string downImage() { return bundle("velnorSDK_login_down"); }
  static std::string registImage() { return bundle("velnorSDK_login_registerbg"); }
  static std::string loginImage() { return bundle("velnorSDK_login_loginbg"); }

 protected:
  void loginSucceeded(const VelnorInfo& info) override;
};
