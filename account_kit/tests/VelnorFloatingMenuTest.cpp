/*
 * Checks the floating menu through the calls it makes on the recording presenter. A test shows the
 * menu through VelnorSdk, taps views by running their stored handlers, and then reads the
 * placements, moves, hidden flags and user centre requests that came out. Placements give a view's
 * centre, size and angle in portrait window coordinates, whatever the orientation, while the
 * children of the bar are laid out by their left edge. The menu is one shared object that outlives
 * each test, whereas the presenter is new every time.
 */
#include "account_kit/VelnorFloatingMenu.h"

#include <gtest/gtest.h>

#include <numbers>

#include "account_kit/VelnorSdk.h"
#include "account_kit/tests/KitFixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class VelnorFloatingMenuTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // A 320 by 480 window with a 20-point status bar, held in orientation 1. It must be set before
    // the menu is touched, since the menu takes its measurements from here.
    m_presenter.window = {true, 320, 480, 20, 1};
    // A test may end with the shared menu unfolded, as the one that turns the device does; folding
    // it here keeps that state out of the next test.
    VelnorFloatingMenu::shared().foldMenu();
    VelnorSdk::shareVelnorSdk().velnorSDK_Init("964", kAppKey, "rw", "xq", "0");
  }

  // The payRemark decides what the item with tag 206 offers: with "r" it shows the pay image, with
  // an empty text the about image.
  void ShowMenu(int location, const std::string& areaId = "s1", const std::string& payRemark = "r") {
    VelnorSdk::shareVelnorSdk().velnorSDK_ShowMenu("player_01", location, areaId, payRemark, nullptr);
  }
  // A failed assertion here leaves only this helper, not the calling test. The tag is streamed so
  // that the failure names the view that was missing or had no handler.
  void Tap(int tag) {
    const SVelnorMenuView* view = m_presenter.view(tag);
    ASSERT_TRUE(view && view->onTap) << tag;
    view->onTap();
  }
  // x of the bar's children with the tag, separators (tag 0) included, in order.
  std::vector<float> ChildX(int tag) const {
    std::vector<float> x;
    for (const SVelnorMenuView& v : m_presenter.views)
      if (v.parentTag == VelnorFloatingMenu::kBarTag && v.tag == tag) x.push_back(v.x);
    return x;
  }
};

// The centre is half a button, 22, from the side and 22 beyond the status bar. Upright at the left
// that gives 22 and 20 + 22 = 42. In orientation 3 the status bar lies along the window's right
// edge, so x is 320 - 20 - 22 = 278; in orientation 4 it lies along the left, so x is 42. The
// corner then decides y: 22 or 480 - 22 = 458.
TEST_F(VelnorFloatingMenuTest, ButtonStandsInItsCornerForEachOrientation) {
  // 320 x 480 window, 20-point status bar; the player's top-left or top-right corner.
  struct SCase {
    int location, orientation;
    SVelnorPlacement expected;
    const char* image;
  } cases[] = {
      {0, 1, {22, 42, 44, 44, 0}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_right"},
      {0, 3, {278, 22, 44, 44, kPi / 2}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_right"},
      {0, 4, {42, 458, 44, 44, -kPi / 2}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_right"},
      {1, 1, {298, 42, 44, 44, 0}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_left"},
      {1, 3, {278, 458, 44, 44, kPi / 2}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_left"},
      {1, 4, {42, 22, 44, 44, -kPi / 2}, "VelnorSdkRes.bundle/velnorSDK_menu_logo_left"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "location " << c.location << " orientation " << c.orientation);
    // hasView answers from this list, so clearing it makes the button count as not built. It has
    // to be added again for its image to be recorded, because placing a view passes no image.
    m_presenter.views.clear();
    m_presenter.window.orientation = c.orientation;
    ShowMenu(c.location);
    EXPECT_EQ(m_presenter.placed[VelnorFloatingMenu::kButtonTag], c.expected);
    ASSERT_NE(m_presenter.view(VelnorFloatingMenu::kButtonTag), nullptr);
    EXPECT_EQ(m_presenter.view(VelnorFloatingMenu::kButtonTag)->image, c.image);
    EXPECT_FALSE(m_presenter.hidden[VelnorFloatingMenu::kButtonTag]);
    EXPECT_FALSE(m_presenter.hidden[VelnorFloatingMenu::kBarTag]);
  }
  EXPECT_TRUE(VelnorSdkConfig::defaultSdkConfig().showMenu);
}

TEST_F(VelnorFloatingMenuTest, ButtonIsBuiltOnceAndHiddenStatusBarMovesItUp) {
  // With no status bar the centre is half a button from the top as well, 0 + 22 = 22 instead of
  // 42.
  m_presenter.window.statusBarHeight = 0;
  ShowMenu(0);
  ShowMenu(0);
  int buttons = 0;
  for (const SVelnorMenuView& v : m_presenter.views) buttons += v.tag == VelnorFloatingMenu::kButtonTag;
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(m_presenter.placed[VelnorFloatingMenu::kButtonTag], (SVelnorPlacement{22, 22, 44, 44, 0}));
  VelnorSdk::shareVelnorSdk().velnorSDK_HiddenMenu();
  EXPECT_TRUE(m_presenter.hidden[VelnorFloatingMenu::kButtonTag]);
  EXPECT_TRUE(m_presenter.hidden[VelnorFloatingMenu::kBarTag]);
}

TEST_F(VelnorFloatingMenuTest, BarLaysOutItsItemsAndMirrorsOnTheRight) {
  ShowMenu(0);
  Tap(VelnorFloatingMenu::kButtonTag);
  EXPECT_EQ(ChildX(VelnorFloatingMenu::kFoldTag), std::vector<float>{3});
  // The fold button covers 3 to 47 and the first separator stands at 49. Item i covers 50 + 53i to
  // 103 + 53i and its separator stands one point further on: 104 for the first item and 316 for
  // the fifth, still inside the 320-point bar.
  EXPECT_EQ(ChildX(0), (std::vector<float>{49, 104, 157, 210, 263, 316}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ChildX(VelnorFloatingMenu::kFirstItemTag + i), std::vector<float>{50.0f + 53 * i});
  }
  EXPECT_EQ(m_presenter.view(VelnorFloatingMenu::kFoldTag)->image, "VelnorSdkRes.bundle/velnorSDK_menu_fold_left");
  EXPECT_EQ(m_presenter.view(206)->image, "VelnorSdkRes.bundle/velnorSDK_menu_pay");
  EXPECT_TRUE(m_presenter.view(VelnorFloatingMenu::kBarTag)->pattern);

  // Top right in landscape: laid out against the right end of a 480-point bar.
  m_presenter.views.clear();
  // The fold and the cleared views make the next tap build a new bar; the old one was laid out for
  // a 320-point width and the left corner.
  VelnorFloatingMenu::shared().foldMenu();
  m_presenter.window.orientation = 3;
  ShowMenu(1, "s1", "");
  Tap(VelnorFloatingMenu::kButtonTag);
  // A mirrored left edge is the bar's width less the old left edge less the child's own width: 480
  // - 3 - 44 = 433 for the fold button, 480 - 50 - 53 = 377 for the first item and 480 - 49 - 1 =
  // 430 for the first separator.
  EXPECT_EQ(ChildX(VelnorFloatingMenu::kFoldTag), std::vector<float>{480 - 3 - 44});
  EXPECT_EQ(ChildX(VelnorFloatingMenu::kFirstItemTag), std::vector<float>{480 - 50 - 53});
  EXPECT_EQ(ChildX(0).front(), 480 - 49 - 1);
  EXPECT_EQ(m_presenter.view(VelnorFloatingMenu::kFoldTag)->image, "VelnorSdkRes.bundle/velnorSDK_menu_fold_right");
  EXPECT_EQ(m_presenter.view(206)->image, "VelnorSdkRes.bundle/velnorSDK_menu_about");
}

TEST_F(VelnorFloatingMenuTest, UnfoldSlidesOutAndRocksThenFoldSlidesBack) {
  ShowMenu(0);
  Tap(VelnorFloatingMenu::kButtonTag);
  EXPECT_TRUE(VelnorFloatingMenu::shared().isUnfolded());
  // Built off screen: a 44-point stub left of the corner.
  const SVelnorPlacement folded{-22, 42, 44, 44, 0};
  // The open bar fills the window's width, so its centre is 320 / 2 = 160. The rock carries it 20
  // points too far, to 180, before it settles.
  const SVelnorPlacement open{160, 42, 320, 44, 0};
  const SVelnorPlacement rocked{180, 42, 320, 44, 0};
  // The presenter ends every move at once, so the slide, the rock and the return have all been
  // recorded by the time the tap returns.
  ASSERT_EQ(m_presenter.moves.size(), 3u);
  EXPECT_EQ(m_presenter.moves[0].placement, open);
  EXPECT_EQ(m_presenter.moves[0].seconds, 0.5);
  EXPECT_FALSE(m_presenter.moves[0].easeInOut);
  EXPECT_EQ(m_presenter.moves[1].placement, rocked);
  EXPECT_EQ(m_presenter.moves[1].seconds, 0.1);
  EXPECT_EQ(m_presenter.moves[2].placement, open);

  Tap(VelnorFloatingMenu::kFoldTag);
  EXPECT_FALSE(VelnorFloatingMenu::shared().isUnfolded());
  ASSERT_EQ(m_presenter.moves.size(), 4u);
  EXPECT_EQ(m_presenter.moves[3].placement, folded);
  EXPECT_TRUE(m_presenter.moves[3].easeInOut);

  // A second unfold reuses the bar.
  const size_t views = m_presenter.views.size();
  // Folding moves the bar away without removing it, so the second tap adds no views.
  Tap(VelnorFloatingMenu::kButtonTag);
  EXPECT_EQ(m_presenter.views.size(), views);
}

// Once shown, the menu follows the device's turns: the button, and the bar
// while it is out, move to the corner of the new orientation.
TEST_F(VelnorFloatingMenuTest, TurningTheDevicePlacesTheMenuAgain) {
  ShowMenu(1);
  Tap(VelnorFloatingMenu::kButtonTag);
  ASSERT_TRUE(m_presenter.orientationChanged);
  // Changing the window tells nobody, so the test calls the observer itself. The orientation must
  // change first, because the observer reads the window anew.
  m_presenter.window.orientation = 3;
  m_presenter.orientationChanged();
  EXPECT_EQ(m_presenter.placed[VelnorFloatingMenu::kButtonTag], (SVelnorPlacement{278, 458, 44, 44, kPi / 2}));
  // The bar is now 480 long and turned a quarter, so its centre is halfway down the window at 240,
  // in line with the button at x 278.
  EXPECT_EQ(m_presenter.placed[VelnorFloatingMenu::kBarTag], (SVelnorPlacement{278, 240, 480, 44, kPi / 2}));
}

TEST_F(VelnorFloatingMenuTest, ItemsOpenTheUserCentreAtTheirTab) {
  ShowMenu(0);
  Tap(VelnorFloatingMenu::kButtonTag);
  // The first item already folds and hides the menu, but the presenter keeps the added views, so
  // the other four can still be tapped.
  for (int i = 0; i < 5; ++i) Tap(VelnorFloatingMenu::kFirstItemTag + i);
  ASSERT_EQ(m_presenter.userCentres.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m_presenter.userCentres[i].first, i);
    EXPECT_NE(m_presenter.userCentres[i].second.find("https://pay.test/"), std::string::npos);
  }
  // Opening the user centre folds and hides the menu.
  EXPECT_FALSE(VelnorFloatingMenu::shared().isUnfolded());
  EXPECT_TRUE(m_presenter.hidden[VelnorFloatingMenu::kButtonTag]);
}

TEST_F(VelnorFloatingMenuTest, UserCentreChoosesAboutPageOrRefusesAMissingGameId) {
  ShowMenu(0, "s1", "");
  VelnorSdk::shareVelnorSdk().velnorSDK_MenuPay();
  ASSERT_EQ(m_presenter.userCentres.size(), 1u);
  // An empty payRemark leads to tab 3 with no pay address, and no alert is shown.
  EXPECT_EQ(m_presenter.userCentres[0], (std::pair<int, std::string>{3, ""}));

  VelnorSdkConfig::defaultSdkConfig().gameId = "0";
  // The payRemark is back, so the gameId "0" is the one thing left that can stop the user centre.
  // It is refused with an alert, and the count of user centres stays at 1.
  ShowMenu(0, "s1", "r");
  VelnorSdk::shareVelnorSdk().velnorSDK_MenuService();
  EXPECT_EQ(m_presenter.userCentres.size(), 1u);
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].message, "参数错误，无法充值");
}

TEST_F(VelnorFloatingMenuTest, KitScreensFoldAndHideTheMenu) {
  ShowMenu(0);
  Tap(VelnorFloatingMenu::kButtonTag);
  VelnorSdk::shareVelnorSdk().velnorSDK_OpenUrl("https://pay.test/page", nullptr);
  EXPECT_FALSE(VelnorFloatingMenu::shared().isUnfolded());
  EXPECT_TRUE(m_presenter.hidden[VelnorFloatingMenu::kButtonTag]);
  EXPECT_TRUE(m_presenter.hidden[VelnorFloatingMenu::kBarTag]);
}

TEST_F(VelnorFloatingMenuTest, NoKeyWindowShowsNothing) {
  // Takes back the window that SetUp provided. Both ways in, showing the menu and clicking it,
  // must then leave the presenter untouched.
  m_presenter.window = {};
  ShowMenu(0);
  VelnorFloatingMenu::shared().menuClick();
  EXPECT_FALSE(VelnorFloatingMenu::shared().isUnfolded());
  EXPECT_TRUE(m_presenter.placed.empty());
  EXPECT_TRUE(m_presenter.moves.empty());
}

}  // namespace
