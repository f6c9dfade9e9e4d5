/*
 * Switches between five page stacks and sizes the bar's buttons. Taps enter through
 * button_clicked_tag, which either acts on the root of the stack on view or passes the tag to
 * when_tabbar_is_selected; that marks the button and lets show swap the stacks. m_selected ties
 * these together, as it names the stack to dismiss, pop or reload. The pages have to be set before
 * a selection can show anything.
 */
#include "account_kit/screens/VelnorTabBarController.h"

#include "account_kit/screens/VelnorNavigationController.h"

const std::array<const char*, VelnorTabBarController::kTabs> VelnorTabBarController::kTitles = {
    "游戏中心", "论  坛", "返  回", "刷  新", "在线客服"};

namespace {

constexpr const char* kImages[] = {"velnorSDK_tab_game", "velnorSDK_tab_bbs", "velnorSDK_tab_back",
                                   "velnorSDK_tab_refresh", "velnorSDK_tab_service"};
// The image's left inset per button on wider views (0: centred).
constexpr float kLeftUpTo480[] = {41, 38, 0, 41, 41};
constexpr float kLeftWider[] = {55, 41, 39, 43, 55};

}  // namespace

VelnorTabBarController::VelnorTabBarController() {
  for (int i = 0; i < kTabs; ++i) {
    m_buttons[static_cast<size_t>(i)].title = kTitles[static_cast<size_t>(i)];
    m_buttons[static_cast<size_t>(i)].image = VelnorBaseController::bundle(kImages[i]);
  }
  m_buttons[0].selected = true;
}

void VelnorTabBarController::setViewControllers(
    std::array<std::shared_ptr<VelnorNavigationController>, kTabs> pages) {
  m_pages = std::move(pages);
}

void VelnorTabBarController::show(int index) {
  // The old stack is dismissed while m_selected still names it; assigning the new index first
  // would leave it on view.
  if (m_pages[static_cast<size_t>(m_selected)]) m_pages[static_cast<size_t>(m_selected)]->dismissViewControllerAnimated(false);
  m_selected = index;
  if (m_pages[static_cast<size_t>(index)]) VelnorNavigationController::present(m_pages[static_cast<size_t>(index)], false);
}

void VelnorTabBarController::popToRoot(int index) {
  VelnorNavigationController* stack = page(index);
  if (stack) stack->popToViewController(stack->viewControllers().front().get(), false);
}

void VelnorTabBarController::when_tabbar_is_selected(int index) {
  if (index < 0 || index >= kTabs) return;
  VelnorNavigationController* stack = page(index);
  // The isPresented test matters for fresh pages: if the tab asked for equals the old m_selected,
  // its new stack must still be shown, not just popped.
  if (index == m_selected && stack && stack->isPresented()) {
    popToRoot(index);
    return;
  }
  for (int i = 0; i < kTabs; ++i) m_buttons[static_cast<size_t>(i)].selected = i == index;
  show(index);
}

void VelnorTabBarController::button_clicked_tag(int tag) {
  if (tag == 2 || tag == 3) {
    // Popping first brings the root on view, and the root is the page that goBack or refresh then
    // acts on. Pages 2 and 3 themselves are reached only by calling when_tabbar_is_selected
    // directly.
    popToRoot(m_selected);
    VelnorNavigationController* stack = page(m_selected);
    if (!stack) return;
    if (tag == 2)
      stack->viewControllers().front()->goBack();
    else
      stack->viewControllers().front()->refresh();
    return;
  }
  when_tabbar_is_selected(tag);
}

void VelnorTabBarController::multipleTap(int tag) {
  if (tag != m_selected) return;
  popToRoot(tag);
  if (VelnorNavigationController* stack = page(tag)) stack->viewControllers().front()->refresh();
}

void VelnorTabBarController::layout(float width, float) {
  // The exact widths are tested first, since 1024 and 768 would also match the "above 480" case.
  if (width == 1024)
    m_barImage = "velnorSDK_tab_bar_2048w";
  else if (width == 768)
    m_barImage = "velnorSDK_tab_bar_1536w";
  else if (width > 480)
    m_barImage = "velnorSDK_tab_bar_1136w";
  else if (width > 320)
    m_barImage = "velnorSDK_tab_bar_960w";
  else
    m_barImage = "velnorSDK_tab_bar";
  m_barImage = VelnorBaseController::bundle(m_barImage);
  // Whole points only: width 320 gives 64 per button and a centred inset of 24; width 1024 gives
  // 204, leaving 4 points unused at the right.
  const float w = static_cast<float>(static_cast<int>(width / kTabs));
  const float centred = static_cast<float>(static_cast<int>((w - 16) / 2));
  for (int i = 0; i < kTabs; ++i) {
    SButton& b = m_buttons[static_cast<size_t>(i)];
    b.x = static_cast<float>(i) * w;
    b.width = w;
    b.titleTop = width <= 320 ? 30 : 20;
    // At width 480 the button is 96 wide: button 0 takes 41 from the table, while button 2 has 0
    // there and gets the centred 40.
    const float table = width > 480 ? kLeftWider[i] : kLeftUpTo480[i];
    b.imageLeft = width <= 320 || table == 0 ? centred : table;
  }
}

void VelnorTabBarController::dismiss() {
  if (VelnorNavigationController* stack = page(m_selected)) stack->dismissViewControllerAnimated(true);
}
