/*
 * Plays the logo as a screen of its own and hands control back when it ends. The first appearance
 * runs viewDidLoad, which blocks input, saves the screen status, hides the bar and starts the
 * animation; its end callback, animStop, undoes these steps, closes the stack and tells the
 * delegate.
 */
#include "account_kit/screens/VelnorAnimationController.h"

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorNavigationController.h"

VelnorAnimationController::VelnorAnimationController() : VelnorBaseController("VelnorAnimationController") {}

bool VelnorAnimationController::present(VelnorSdkDelegate* delegate) {
  auto screen = std::make_shared<VelnorAnimationController>();
  screen->delegate = delegate;
  auto navigation = std::make_shared<VelnorNavigationController>(screen);
  navigation->navigationBarImage = bundle("velnorSDK_nav_bg");
  return VelnorNavigationController::present(navigation, false);
}

void VelnorAnimationController::viewDidLoad() { addAnimation(); }

void VelnorAnimationController::addAnimation() {
  userInteractionEnabled = false;
  m_background = VelnorLogoAnimation::background(viewWidth(), viewHeight());
  m_logoSide = viewWidth() >= 768 ? 640 : 320;
  // The status in force now comes back when the animation ends.
  savedScreenStatus = VelnorSdkConfig::defaultSdkConfig().screenStatus;
  if (navigationController()) navigationController()->navigationBarHidden = true;
  m_animation.start([this] { animStop(); });
}

// The first appearance comes here right after viewDidLoad, so while the animation runs these sizes
// replace the ones addAnimation chose. A 1024-point width gives 600, 375 × 667 gives 300 and 667 ×
// 375 gives 480.
void VelnorAnimationController::layoutForRotation() {
  if (!m_animation.isRunning()) return;
  m_logoSide = viewWidth() >= 768 ? 600 : viewWidth() < viewHeight() ? 300 : 480;
  m_background = VelnorLogoAnimation::background(viewWidth(), viewHeight());
}

void VelnorAnimationController::animStop() {
  m_animation.stop();
  userInteractionEnabled = true;
  VelnorSdkConfig::defaultSdkConfig().screenStatus = savedScreenStatus;
  if (navigationController()) {
    navigationController()->navigationBarHidden = false;
    navigationController()->dismissViewControllerAnimated(false);
  }
  if (delegate) delegate->velnorSDK_PlayLogoAnimationFinish();
}

// Unlike the base version, this neither calls velnorSDK_BackGame nor shows the menu.
void VelnorAnimationController::backAction() {
  if (navigationController()) navigationController()->dismissViewControllerAnimated(false);
}
