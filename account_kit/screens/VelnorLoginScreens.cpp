/*
 * Builds the login screen that the settings ask for, copies the settings onto it and presents it
 * as the root of a new navigation stack. The result of that presentation is passed straight back.
 */
#include "account_kit/screens/VelnorLoginScreens.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/screens/VelnorAlertLoginController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorNavigationController.h"

bool VelnorLoginScreens::present(const SVelnorLoginScreen& screen) {
  // The alert form takes only the delegate, auto-close and background; the back button, animation
  // and logo settings apply to the full-screen login alone.
  if (screen.isAlertLogin) {
    auto alert = std::make_shared<VelnorAlertLoginController>();
    alert->delegate = screen.delegate;
    alert->isAutoClose = screen.isAutoClose;
    alert->bgImage = screen.bgImage;
    return VelnorNavigationController::present(
        std::make_shared<VelnorNavigationController>(alert, VelnorNavigationController::kPopup), true);
  }
  auto login = std::make_shared<VelnorLogin2Controller>();
  login->delegate = screen.delegate;
  login->isShowBack = screen.isShowBack;
  login->isPlayAni = screen.isPlayAni;
  login->logoImage = screen.logoImage;
  login->bgImage = screen.bgImage;
  login->isAutoClose = screen.isAutoClose;
  return VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(login), true);
}
