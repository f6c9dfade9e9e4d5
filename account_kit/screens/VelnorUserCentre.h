#pragma once

#include <string>

class VelnorSdkDelegate;
class VelnorTabBarController;

// The kit's own user centre, as the floating menu opens it: the one tab
// controller, given fresh pages at every opening.
class VelnorUserCentre {
 public:
  // Opens it at the tab; the fourth page is the payment page when payUrl is
  // given, else the about page. False when no kit screens show here.
  static bool present(VelnorSdkDelegate* delegate, int tab, const std::string& payUrl);
  static VelnorTabBarController& tabBar();
};
