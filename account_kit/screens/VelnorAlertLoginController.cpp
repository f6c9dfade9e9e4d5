/*
 * Drives the login card's buttons and its exits. Registration and recovery each receive the
 * delegate and a flag saying they were opened from the card, and each is presented in a fresh
 * navigation stack. Closing and a successful login both bring the floating menu back before
 * dismissing the card's own stack.
 */
#include "account_kit/screens/VelnorAlertLoginController.h"

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"

VelnorAlertLoginController::VelnorAlertLoginController()
    : VelnorLoginFormController("VelnorAlertLoginController") {
  nameTF.frame = {20, 60, 240, 36};
  passwordTF.frame = {20, 110, 240, 36};
}

void VelnorAlertLoginController::registAction() {
  SVelnorRegistration args;
  args.delegate = delegate;
  args.bgImage = bgImage;
  args.fromAlertLogin = true;
  // Only a weak reference is passed, so an open registration screen does not keep a dismissed card
  // alive; without a stack it stays empty.
  if (navigationController()) args.alertLogin = navigationController()->weak_from_this();
  args.isAutoClose = isAutoClose;
  // A null screen presents nothing, and the card stays as it was.
  if (auto screen = VelnorRegistrationScreens::makeRegist2(args))
    VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(screen), true);
}

void VelnorAlertLoginController::findAction() {
  auto find = std::make_shared<VelnorFindController>();
  find->delegate = delegate;
  find->fromAlertLogin = true;
  find->tempName = nameTF.text;
  VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(find), true);
}

void VelnorAlertLoginController::closeAction() {
  if (delegate) delegate->velnorSDK_BackGame(false);
  showMenu();
  if (navigationController()) navigationController()->dismissViewControllerAnimated(true);
}

void VelnorAlertLoginController::loginSucceeded(const VelnorInfo& info) {
  reportLogin(info);
  showMenu();
  saveAccount();
  if (navigationController()) navigationController()->dismissViewControllerAnimated(true);
}
