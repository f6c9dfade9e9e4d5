/*
 * Keeps stacks of screens and the list of stacks on view. Presenting asks VelnorPresenter first
 * and records the stack only if it agrees; push and pop then change which screen is on top and
 * tell it to appear. Screens and stacks that leave are handed to the main queue, which holds the
 * last reference until its next pump.
 */
#include "account_kit/screens/VelnorNavigationController.h"

#include <algorithm>

#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"

namespace {

// Allocated once and never freed, so stacks still on view are not destroyed during static
// destruction at exit.
std::vector<std::shared_ptr<VelnorNavigationController>>& onView() {
  static auto* stacks = new std::vector<std::shared_ptr<VelnorNavigationController>>;
  return *stacks;
}

unsigned bit(int orientation) { return 1u << orientation; }

}  // namespace

// The root must not be null. It also keeps m_stack from ever being empty, which topViewController
// relies on, as popping stops at the last screen.
VelnorNavigationController::VelnorNavigationController(std::shared_ptr<VelnorBaseController> root,
                                                       EStyle style)
    : m_style(style) {
  root->m_navigation = this;
  m_stack.push_back(std::move(root));
}

VelnorNavigationController::~VelnorNavigationController() {
  // Screens can outlive the stack through other references; the test spares one that has since
  // been pushed onto another stack.
  for (const auto& screen : m_stack)
    if (screen->m_navigation == this) screen->m_navigation = nullptr;
}

bool VelnorNavigationController::present(std::shared_ptr<VelnorNavigationController> navigation,
                                         bool animated) {
  if (!VelnorPresenter::shared().presentScreens(*navigation, animated)) return false;
  navigation->m_presented = true;
  onView().push_back(navigation);
  // Called last, so the screen already finds its stack presented and listed when it appears.
  navigation->topViewController()->appear();
  return true;
}

const std::vector<std::shared_ptr<VelnorNavigationController>>& VelnorNavigationController::presented() {
  return onView();
}

void VelnorNavigationController::dismissViewControllerAnimated(bool animated) {
  if (!m_presented) return;
  // Cleared before the presenter is called, so a nested dismiss returns at the check above.
  m_presented = false;
  std::shared_ptr<VelnorNavigationController> self = shared_from_this();
  std::erase(onView(), self);
  VelnorPresenter::shared().dismissScreens(*this, animated);
  // The empty block exists for its capture: the list may have held the last other reference, and
  // the caller may be one of this stack's screens.
  VelnorMainQueue::shared().post([self] {});
}

void VelnorNavigationController::pushViewController(std::shared_ptr<VelnorBaseController> screen,
                                                    bool animated) {
  (void)animated;  // how the screen slides in is the view's
  screen->m_navigation = this;
  // Width 0 means no size has been set yet; setViewSize will reach the screen later.
  if (m_viewWidth > 0) screen->rotateToSize(m_viewWidth, m_viewHeight);
  m_stack.push_back(std::move(screen));
  topViewController()->appear();
}

bool VelnorNavigationController::popViewControllerAnimated(bool animated) {
  (void)animated;
  if (m_stack.size() < 2) return false;
  retire(m_stack.back());
  m_stack.pop_back();
  topViewController()->appear();
  return true;
}

void VelnorNavigationController::popToViewController(const VelnorBaseController* screen,
                                                     bool animated) {
  const auto found = std::find_if(m_stack.begin(), m_stack.end(),
                                  [screen](const auto& held) { return held.get() == screen; });
  // Already being on top counts as nothing to do, so the screen does not get a second appear. With
  // A, B, C, D and B given, D and then C are retired and B appears once.
  if (found == m_stack.end() || found + 1 == m_stack.end()) return;
  while (m_stack.back().get() != screen) {
    retire(m_stack.back());
    m_stack.pop_back();
  }
  (void)animated;
  topViewController()->appear();
}

void VelnorNavigationController::retire(std::shared_ptr<VelnorBaseController> screen) {
  VelnorMainQueue::shared().post([screen = std::move(screen)] {});
}

void VelnorNavigationController::setViewSize(float width, float height) {
  m_viewWidth = width;
  m_viewHeight = height;
  for (const auto& screen : m_stack) screen->rotateToSize(width, height);
}

bool VelnorNavigationController::shouldAutorotate() {
  return VelnorSdkConfig::defaultSdkConfig().screenStatus != 1;
}

// The masks come out as 2 for status 1, 24 (8 + 16) for status 2 and 30 for anything else.
unsigned VelnorNavigationController::supportedInterfaceOrientations() {
  switch (VelnorSdkConfig::defaultSdkConfig().screenStatus) {
    case 1:
      return bit(kPortrait);
    case 2:
      return bit(kLandscapeLeft) | bit(kLandscapeRight);
    default:
      return bit(kPortrait) | bit(kPortraitUpsideDown) | bit(kLandscapeLeft) | bit(kLandscapeRight);
  }
}

bool VelnorNavigationController::shouldAutorotateToInterfaceOrientation(int orientation) {
  // The range test comes first because bit() must not shift by a negative number. With status 2,
  // orientation 3 gives 8 & 24 and is allowed, while orientation 1 gives 2 & 24, which is 0.
  return orientation >= kPortrait && orientation <= kLandscapeLeft &&
         (supportedInterfaceOrientations() & bit(orientation)) != 0;
}
