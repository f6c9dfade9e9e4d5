/*
 * Drives a floating button at a top corner of the screen and a bar that slides out from it with
 * the menu's items. A tap goes through menuClick to unfoldOrFold, which either folds the bar or
 * unfolds it and chains the two short bounce steps rock1 and rock2. Positions are worked out as
 * the player sees the screen, and Place then turns them into key-window coordinates. The flag
 * m_unfolded records the state the bar is in or moving to, and doRotate uses it to lay the menu
 * out again after a turn.
 */
#include "account_kit/VelnorFloatingMenu.h"

#include <numbers>

#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorSdkConfig.h"

namespace {

constexpr float kSide = 44;        // button and bar height
constexpr float kItemWidth = 53;
constexpr float kRock = 20;        // the bar's bounce after unfolding
constexpr double kSlideSeconds = 0.5;
constexpr double kRockSeconds = 0.1;
constexpr char kBundle[] = "VelnorSdkRes.bundle/";

VelnorSdkConfig& config() { return VelnorSdkConfig::defaultSdkConfig(); }
VelnorPresenter& presenter() { return VelnorPresenter::shared(); }

std::string BundleImage(const char* name) { return std::string(kBundle) + name; }

bool IsLandscape(int orientation) { return orientation == 3 || orientation == 4; }

// Width of the screen as the player sees it.
float ScreenWidth(const SVelnorKeyWindow& window) {
  return IsLandscape(window.orientation) ? window.height : window.width;
}

// A rectangle given as the player sees the screen (x to the right, y down from
// the top edge), turned into the key window's place for the status-bar
// orientation: landscape right turns the screen by +90 degrees, landscape left
// by -90 degrees.
SVelnorPlacement Place(const SVelnorKeyWindow& window, float x, float y, float width, float height) {
  // Placements go by the centre. In a 320 x 480 window, the 44-point button at x 0, y 20 has its
  // centre at (22, 42). Orientation 3 puts it at (320 - 42, 22) = (278, 22), and orientation 4 at
  // (42, 480 - 22) = (42, 458). Width and height stay as given, since the rotation turns them.
  const float u = x + width / 2;
  const float v = y + height / 2;
  SVelnorPlacement place{u, v, width, height, 0};
  if (window.orientation == 3) {
    place.centerX = window.width - v;
    place.centerY = u;
    place.rotation = std::numbers::pi_v<float> / 2;
  } else if (window.orientation == 4) {
    place.centerX = v;
    place.centerY = window.height - u;
    place.rotation = -std::numbers::pi_v<float> / 2;
  }
  return place;
}

// A bar item: its picture and the VelnorSdk method a tap calls.
struct SMenuItem {
  const char* image;
  void (VelnorSdk::*action)();
};

}  // namespace

VelnorFloatingMenu& VelnorFloatingMenu::shared() {
  // Lives until the process exits, which the callbacks that capture this depend on.
  static VelnorFloatingMenu menu;
  return menu;
}

bool VelnorFloatingMenu::rightHand() const { return config().menuLocation == 1; }

void VelnorFloatingMenu::show() {
  presenter().observeOrientationChanges([this] { doRotate(); });
  // Later calls reuse the button, so its picture stays the one chosen when it was added.
  if (!presenter().hasView(kButtonTag)) {
    SVelnorMenuView button;
    button.tag = kButtonTag;
    button.image = BundleImage(rightHand() ? "velnorSDK_menu_logo_left" : "velnorSDK_menu_logo_right");
    button.width = button.height = kSide;
    button.onTap = [this] { menuClick(); };
    presenter().addView(button);
  }
  // Places the views before they are shown again below.
  doRotate();
  presenter().setViewHidden(kBarTag, false);
  presenter().setViewHidden(kButtonTag, false);
}

void VelnorFloatingMenu::hide() {
  presenter().setViewHidden(kButtonTag, true);
  presenter().setViewHidden(kBarTag, true);
}

void VelnorFloatingMenu::doRotate() {
  const SVelnorKeyWindow window = presenter().keyWindow();
  if (!window.exists) return;
  if (rightHand())
    showMenuRightTop(window);
  else
    showMenuLeftTop(window);
}

void VelnorFloatingMenu::showMenuLeftTop(const SVelnorKeyWindow& window) { placeMenu(window, false); }

void VelnorFloatingMenu::showMenuRightTop(const SVelnorKeyWindow& window) { placeMenu(window, true); }

void VelnorFloatingMenu::placeMenu(const SVelnorKeyWindow& window, bool right) {
  // On a 480-point wide screen, the right-hand button starts at 480 - 44 = 436.
  const float x = right ? ScreenWidth(window) - kSide : 0;
  presenter().placeView(kButtonTag, Place(window, x, window.statusBarHeight, kSide, kSide));
  // A folded bar is not moved here, as this would bring it onto the screen.
  if (m_unfolded) presenter().placeView(kBarTag, barPlacement(window, 0, false, right));
}

// Unfolded, the bar spans the screen's width; a positive shift pushes it inward from its own side,
// so to the left for the right-hand menu.
SVelnorPlacement VelnorFloatingMenu::barPlacement(const SVelnorKeyWindow& window, float shift,
                                                  bool folded, bool right) const {
  const float screen = ScreenWidth(window);
  const float y = window.statusBarHeight;
  if (folded) {
    // A 44-point stub just beyond the menu's corner, off the screen.
    return Place(window, right ? screen : -kSide, y, kSide, kSide);
  }
  return Place(window, right ? -shift : shift, y, screen, kSide);
}

void VelnorFloatingMenu::menuClick() {
  if (rightHand())
    menuClickRight();
  else
    menuClickLeft();
}

void VelnorFloatingMenu::menuClickRight() { unfoldOrFold(true); }

void VelnorFloatingMenu::menuClickLeft() { unfoldOrFold(false); }

void VelnorFloatingMenu::unfoldOrFold(bool right) {
  if (m_unfolded) {
    foldMenu();
    return;
  }
  const SVelnorKeyWindow window = presenter().keyWindow();
  // Leaves before the flag changes, so the next tap tries to unfold again.
  if (!window.exists) return;
  // Set before the slide starts, so a tap during the animation folds the bar.
  m_unfolded = true;
  // A new bar is placed at the folded spot, which gives the slide its starting point.
  if (!presenter().hasView(kBarTag)) buildBar(window, right);
  presenter().setViewHidden(kBarTag, false);
  presenter().animateView(kBarTag, barPlacement(window, 0, false, right), kSlideSeconds, false,
                          [this] { rock1(); });
}

void VelnorFloatingMenu::rock1() {
  // Each step asks for the window again, because the orientation may have changed since the last
  // one.
  const SVelnorKeyWindow window = presenter().keyWindow();
  if (!window.exists) return;
  presenter().animateView(kBarTag, barPlacement(window, kRock, false, rightHand()), kRockSeconds, false,
                          [this] { rock2(); });
}

void VelnorFloatingMenu::rock2() {
  const SVelnorKeyWindow window = presenter().keyWindow();
  if (!window.exists) return;
  presenter().animateView(kBarTag, barPlacement(window, 0, false, rightHand()), kRockSeconds, false, nullptr);
}

void VelnorFloatingMenu::foldMenu() {
  m_unfolded = false;
  if (!presenter().hasView(kBarTag)) return;
  const SVelnorKeyWindow window = presenter().keyWindow();
  presenter().animateView(kBarTag, barPlacement(window, 0, true, rightHand()), kSlideSeconds, true, nullptr);
}

// Adds the bar, then its children: the fold button, the separators and five items. The bar has to
// come first because the children name it as their parent.
void VelnorFloatingMenu::buildBar(const SVelnorKeyWindow& window, bool right) {
  const float barWidth = ScreenWidth(window);
  // Laid out from the left edge; the right-hand bar mirrors it.
  const auto add = [&](SVelnorMenuView view) {
    view.parentTag = kBarTag;
    // Mirrors the left-hand layout: on a 480-point bar, the fold button at 3 moves to 480 - 3 - 44
    // = 433.
    if (right) view.x = barWidth - view.x - view.width;
    presenter().addView(view);
  };

  SVelnorMenuView bar;
  bar.tag = kBarTag;
  bar.image = BundleImage("velnorSDK_menu_bar_2048w");
  bar.pattern = true;
  bar.width = kSide;
  bar.height = kSide;
  presenter().addView(bar);
  presenter().placeView(kBarTag, barPlacement(window, 0, true, right));

  add({kFoldTag, 0, BundleImage(right ? "velnorSDK_menu_fold_right" : "velnorSDK_menu_fold_left"),
       3, 0, kSide, kSide, false, [this] { menuClick(); }});
  const std::string separator = BundleImage("velnorSDK_shuxian");
  add({0, 0, separator, 49, 0, 1, kSide, false, nullptr});

  // Decides only which picture the fourth item shows; its action is velnorSDK_MenuPay either way.
  const bool payPage = !config().areaId.empty() && !config().payRemark.empty();
  const SMenuItem items[] = {
      {"velnorSDK_menu_game", &VelnorSdk::velnorSDK_MenuGameCenter},
      {"velnorSDK_menu_bbs", &VelnorSdk::velnorSDK_MenuBBS},
      {"velnorSDK_menu_personal", &VelnorSdk::velnorSDK_MenuPersonalCenter},
      {payPage ? "velnorSDK_menu_pay" : "velnorSDK_menu_about", &VelnorSdk::velnorSDK_MenuPay},
      {"velnorSDK_menu_service", &VelnorSdk::velnorSDK_MenuService},
  };
  // Items start right after the first separator, at 50, 103, 156, 209 and 262.
  float x = 50;
  int tag = kFirstItemTag;
  for (const SMenuItem& item : items) {
    // Copied out because the tap comes after this function has returned, when item and the array
    // no longer exist.
    const auto action = item.action;
    add({tag++, 0, BundleImage(item.image), x, 0, kItemWidth, kSide, false,
         [action] { (VelnorSdk::shareVelnorSdk().*action)(); }});
    x += kItemWidth;
    add({0, 0, separator, x + 1, 0, 1, kSide, false, nullptr});
  }
}
