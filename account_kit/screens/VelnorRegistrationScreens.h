#pragma once

#include <functional>
#include <memory>
#include <string>

class VelnorBaseController;
class VelnorLoginView;
class VelnorNavigationController;
class VelnorSdkDelegate;

// What an opener hands to a registration screen.
struct SVelnorRegistration {
  VelnorSdkDelegate* delegate = nullptr;
  std::string bgImage;
  bool isAutoClose = false;
  bool fromAlertLogin = false;  // opened over the alert login
  bool fromLogin = false;       // pushed on a login screen's stack
  std::weak_ptr<VelnorLoginView> loginView;  // the login view that opened it
  // The alert login's card, which the quick registration closes when it hands
  // the login back.
  std::weak_ptr<VelnorNavigationController> alertLogin;
  std::string gameMark;
  std::string remark;
};

// Where the login screens get their registration screens from: the quick
// registration (VelnorRegist2Controller) and the three-page registration
// (VelnorRegistController), unless a maker put in their place (a test's
// stand-in) makes them. A null maker brings the kit's own screen back. Main
// thread only.
class VelnorRegistrationScreens {
 public:
  using Maker = std::function<std::shared_ptr<VelnorBaseController>(const SVelnorRegistration&)>;

  static void setRegist2Maker(Maker maker);
  static void setRegistMaker(Maker maker);
  static std::shared_ptr<VelnorBaseController> makeRegist2(const SVelnorRegistration& args);
  static std::shared_ptr<VelnorBaseController> makeRegist(const SVelnorRegistration& args);
};
