/*
 * Adds fixed field positions, default images and the ways out to register and recover to the
 * shared sign-in form. The base form sends the login and calls loginSucceeded() when it is
 * accepted.
 */
#include "account_kit/screens/VelnorLogin2Controller.h"

#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"

VelnorLogin2Controller::VelnorLogin2Controller() : VelnorLoginFormController("VelnorLogin2Controller") {
  nameTF.tag = 147;
  // Set in the constructor because the base viewDidLoad() hangs the account list under this frame,
  // at y = 110 + 36 = 146.
  nameTF.frame = {120, 110, 240, 36};
  passwordTF.frame = {120, 160, 240, 36};
}

void VelnorLogin2Controller::viewDidLoad() {
  VelnorLoginFormController::viewDidLoad();
  layoutForRotation();
}

void VelnorLogin2Controller::viewWillAppear() {
  if (navigationController()) navigationController()->navigationBarHidden = true;
  VelnorLoginFormController::viewWillAppear();
}

void VelnorLogin2Controller::layoutForRotation() {
  // The limit is strict: a width of 320 takes the plain cover, 480 the "_lands" one.
  m_coverImage = bundle(viewWidth() > 320 ? "velnorSDK_regist_cover_lands" : "velnorSDK_regist_cover");
}

bool VelnorLogin2Controller::shouldAutorotateToInterfaceOrientation(int orientation, bool isPad) {
  return orientation != VelnorNavigationController::kPortraitUpsideDown || isPad;
}

std::string VelnorLogin2Controller::backgroundImage() const {
  return bgImage.empty() ? bundle("velnorSDK_login_bg") : bgImage;
}

std::string VelnorLogin2Controller::logoImageShown() const {
  return logoImage.empty() ? bundle("velnorSDK_login_logo") : logoImage;
}

void VelnorLogin2Controller::registerAction() {
  SVelnorRegistration args;
  args.delegate = delegate;
  args.bgImage = bgImage;
  args.isAutoClose = isAutoClose;
  auto screen = VelnorRegistrationScreens::makeRegist2(args);
  if (screen && navigationController()) navigationController()->pushViewController(screen, true);
}

void VelnorLogin2Controller::findAction() {
  auto find = std::make_shared<VelnorFindController>();
  find->delegate = delegate;
  // Filled before the push, as the recovery screen copies it into its account field when its view
  // loads. fromAlertLogin stays false, so its back button pops to this login.
  find->tempName = nameTF.text;
  if (navigationController()) navigationController()->pushViewController(find, true);
}

void VelnorLogin2Controller::loginSucceeded(const VelnorInfo& info) {
  // isAutoClose decides only whether the stack closes; the report, the menu and the saving follow
  // in either case.
  if (isAutoClose && navigationController()) navigationController()->dismissViewControllerAnimated(false);
  reportLogin(info);
  showMenu();
  saveAccount();
}
