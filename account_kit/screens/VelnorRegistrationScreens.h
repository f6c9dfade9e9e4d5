#pragma once

#include <functional>
#include <memory>
#include <string>

class VelnorBaseController;
class VelnorLoginView;
class VelnorSdkDelegate;

// What an opener hands to a registration screen.
struct SVelnorRegistration {
  VelnorSdkDelegate* delegate = nullptr;
  std::string bgImage;
  bool isAutoClose = false;
  bool fromAlertLogin = false;  // opened over the alert login
  bool fromLogin = false;       // pushed on a login screen's stack
  std::weak_ptr<VelnorLoginView> loginView;  // the login view that opened it
  std::string gameMark;
  std::string remark;
};

// Where the login screens get their registration screens from: the quick
// registration (VelnorRegist2Controller) and the three-page registration
// (VelnorRegistController) install their makers here. Without a maker the
// register buttons open nothing. Main thread only.
class VelnorRegistrationScreens {
 public:
  using Maker = std::function<std::shared_ptr<VelnorBaseController>(const SVelnorRegistration&)>;

  static void setRegist2Maker(Maker maker);
  static void setRegistMaker(Maker maker);
  // The screen, or null (with a log line) when no maker is installed.
  static std::shared_ptr<VelnorBaseController> makeRegist2(const SVelnorRegistration& args);
  static std::shared_ptr<VelnorBaseController> makeRegist(const SVelnorRegistration& args);
};
