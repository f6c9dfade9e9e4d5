#pragma once

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorLogoAnimation.h"

// The logo animation the kit may play before its login screen: the logo
// frames over a background for 3 s, touches off meanwhile; then the screen
// closes and the delegate hears velnorSDK_PlayLogoAnimationFinish. The kit's
// screen status in force when it started is restored when it ends.
class VelnorAnimationController : public VelnorBaseController {
 public:
  VelnorAnimationController();

  // Shows the animation in a stack whose bar shows "…velnorSDK_nav_bg";
  // false when the host shows no kit screens.
  static bool present(VelnorSdkDelegate* delegate);

  void backAction() override;
  void animStop();

  bool isAnimating() const { return m_animation.isRunning(); }
  // The logo's side: 640 or 320 points when added, then as layout sets it.
  float logoSide() const { return m_logoSide; }
  const std::string& backgroundImage() const { return m_background; }

  int savedScreenStatus = 0;

  // Appearing and the rotation steps only lay the animation out: the screen
  // has no back button.
  void viewWillAppear() override { layoutForRotation(); }
  void willRotate() override { layoutForRotation(); }
  void willAnimateRotation() override { layoutForRotation(); }
  void didRotate() override { layoutForRotation(); }

 protected:
  void viewDidLoad() override;
  // While the logo animates: its side and background for the view's shape.
  void layoutForRotation() override;

 private:
  void addAnimation();

  VelnorLogoAnimation m_animation;
  float m_logoSide = 0;
  std::string m_background;
};
