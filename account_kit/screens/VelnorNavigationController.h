#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account_kit/screens/VelnorBaseController.h"

// The stack of kit screens the host shows over the game: its top screen is
// the one on view. A stack is presented full screen, or as a pop-up card over
// the game (the alert login). A popped or dismissed screen lives on until the
// next pump of the main queue, so that a screen may pop or dismiss itself and
// finish what it was doing. Main thread only.
class VelnorNavigationController : public std::enable_shared_from_this<VelnorNavigationController> {
 public:
  enum EStyle { kFullScreen, kPopup };
  // Orientations, as the status bar reports them.
  enum EOrientation { kPortrait = 1, kPortraitUpsideDown = 2, kLandscapeRight = 3, kLandscapeLeft = 4 };

  explicit VelnorNavigationController(std::shared_ptr<VelnorBaseController> root,
                                      EStyle style = kFullScreen);
  ~VelnorNavigationController();
  VelnorNavigationController(const VelnorNavigationController&) = delete;
  VelnorNavigationController& operator=(const VelnorNavigationController&) = delete;

  // Shows the stack over the game through the presenter; false, keeping
  // nothing, when the host shows no kit screens.
  static bool present(std::shared_ptr<VelnorNavigationController> navigation, bool animated);
  // The stacks on view, oldest first.
  static const std::vector<std::shared_ptr<VelnorNavigationController>>& presented();
  void dismissViewControllerAnimated(bool animated);
  bool isPresented() const { return m_presented; }

  void pushViewController(std::shared_ptr<VelnorBaseController> screen, bool animated);
  // False when only the root is left.
  bool popViewControllerAnimated(bool animated);
  // Pops every screen above the given one (nothing when it is not in the stack).
  void popToViewController(const VelnorBaseController* screen, bool animated);
  const std::vector<std::shared_ptr<VelnorBaseController>>& viewControllers() const { return m_stack; }
  VelnorBaseController* topViewController() const { return m_stack.back().get(); }

  EStyle style() const { return m_style; }
  // The view's size in points, handed to every screen of the stack.
  void setViewSize(float width, float height);

  // The answers to the platform's rotation questions, by the kit's screen
  // status: 1 portrait only, 2 landscape only, else every orientation.
  static bool shouldAutorotate();
  static unsigned supportedInterfaceOrientations();  // bits 1 << EOrientation
  static bool shouldAutorotateToInterfaceOrientation(int orientation);

  bool navigationBarHidden = false;
  // The bar's background image (empty: a black tint).
  std::string navigationBarImage;

 private:
  void retire(std::shared_ptr<VelnorBaseController> screen);

  std::vector<std::shared_ptr<VelnorBaseController>> m_stack;
  EStyle m_style;
  bool m_presented = false;
  float m_viewWidth = 0;
  float m_viewHeight = 0;
};
