/*
 * Exercises the navigation stack and the base screen it carries: loading and appearing, lifetime,
 * rotation, the back button, and the text and loading boxes. Screens are presented through a
 * recording presenter whose event list shows what the host was asked to do. Popped and dismissed
 * screens are handed to the main queue and freed when it is pumped, so lifetime checks depend on
 * when the test pumps. The list of presented stacks and the SDK configuration are shared by the
 * whole process, which is why several tests dismiss their stack or put a setting back.
 */
#include "account_kit/screens/VelnorNavigationController.h"

#include <gtest/gtest.h>

#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorAnimationController.h"
#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/VelnorWebController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// A screen that counts its life-cycle calls.
class CCountingScreen : public VelnorBaseController {
 public:
  // The name is what the presenter's events show, as in "present Root".
  explicit CCountingScreen(std::string name = "CCountingScreen") : VelnorBaseController(std::move(name)) {}
  // Reports the end of the screen through the caller's flag, which must outlive the screen.
  ~CCountingScreen() override {
    if (destroyed) *destroyed = true;
  }
  void viewDidLoad() override { ++loads; }
  // The base call stays in, so the screen still does the base's own work on appearing while it
  // counts.
  void viewWillAppear() override {
    VelnorBaseController::viewWillAppear();
    ++appearances;
  }
  int loads = 0;
  int appearances = 0;
  // Null when the test does not care about the screen's end.
  bool* destroyed = nullptr;
};

using Navigation = ScreenFixture;

TEST_F(Navigation, ScreensLoadOnceAndAppearEachTimeTheyComeOnTop) {
  auto root = std::make_shared<CCountingScreen>("Root");
  auto second = std::make_shared<CCountingScreen>();
  auto third = std::make_shared<CCountingScreen>();
  auto navigation = Show(root);
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present Root"}));
  navigation->pushViewController(second, true);
  navigation->pushViewController(third, true);
  EXPECT_EQ(navigation->topViewController(), third.get());
  EXPECT_EQ(third->navigationController(), navigation.get());

  // Takes two screens off in one go. Root appears for the second time, after its first showing;
  // second, which lay between, is passed over and stays at one appearance.
  navigation->popToViewController(root.get(), true);
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(root->loads, 1);
  EXPECT_EQ(root->appearances, 2);
  EXPECT_EQ(second->appearances, 1);
  EXPECT_FALSE(navigation->popViewControllerAnimated(true));  // the root stays
  // Popping to a screen that is not in the stack changes nothing.
  navigation->pushViewController(second, true);
  // third was popped above, so it is no longer a valid target and second stays on top.
  navigation->popToViewController(third.get(), true);
  EXPECT_EQ(navigation->topViewController(), second.get());
}

// A screen may pop or dismiss its own stack and go on with what it was doing:
// it lives until the main queue is pumped.
TEST_F(Navigation, PoppedAndDismissedScreensLiveUntilTheNextPump) {
  // Both flags are declared outside the inner block because the screens write to them after that
  // block has ended.
  bool poppedGone = false;
  bool rootGone = false;
  {
    // The inner block drops the test's own references at its end. From then on the screens live
    // only through what the kit still holds.
    auto root = std::make_shared<CCountingScreen>("Root");
    root->destroyed = &rootGone;
    auto pushed = std::make_shared<CCountingScreen>();
    pushed->destroyed = &poppedGone;
    auto navigation = Show(root);
    navigation->pushViewController(pushed, true);
    // The two ways out are both covered: pushed leaves by a pop, root by the dismissal of the
    // whole stack.
    navigation->popViewControllerAnimated(true);
    navigation->dismissViewControllerAnimated(false);
    EXPECT_FALSE(navigation->isPresented());
    EXPECT_TRUE(VelnorNavigationController::presented().empty());
  }
  // Still alive although the test let go of them, so the kit is holding both until the pump.
  EXPECT_FALSE(poppedGone);
  EXPECT_FALSE(rootGone);
  VelnorMainQueue::shared().pump();
  EXPECT_TRUE(poppedGone);
  EXPECT_TRUE(rootGone);
  // The push and the pop left no event: the presenter hears of whole stacks, not of the screens
  // within them.
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present Root", "dismiss Root"}));
}

TEST_F(Navigation, AHostWithoutKitScreensKeepsNothing) {
  m_presenter.hasScreens = false;
  auto navigation = std::make_shared<VelnorNavigationController>(std::make_shared<CCountingScreen>());
  // A refused stack is reported by the false result and must not stay in the presented list.
  EXPECT_FALSE(VelnorNavigationController::present(navigation, true));
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

// Status 1 allows upright portrait alone and no rotation, 2 both landscapes, 0 all four
// orientations.
TEST_F(Navigation, RotationAnswersFollowTheScreenStatus) {
  using N = VelnorNavigationController;
  struct SCase {
    int status;
    bool rotates;
    std::vector<int> accepted;
  };
  const SCase cases[] = {
      {1, false, {N::kPortrait}},
      {2, true, {N::kLandscapeRight, N::kLandscapeLeft}},
      {0, true, {N::kPortrait, N::kPortraitUpsideDown, N::kLandscapeRight, N::kLandscapeLeft}},
  };
  for (const SCase& c : cases) {
    // The configuration is shared, so the static answers change at once, without a stack being
    // presented.
    VelnorSdkConfig::defaultSdkConfig().screenStatus = c.status;
    EXPECT_EQ(N::shouldAutorotate(), c.rotates) << c.status;
    std::vector<int> accepted;
    // Asks for six values, of which four at most are accepted, so refusals are checked as well.
    // The values are collected in ascending order and the vectors compared in order, so the lists
    // in the table must be ascending too.
    for (int o = 0; o <= 5; ++o)
      if (N::shouldAutorotateToInterfaceOrientation(o)) accepted.push_back(o);
    EXPECT_EQ(accepted, c.accepted) << c.status;
  }
}

TEST_F(Navigation, TheBackButtonIsSmallerOnAWideView) {
  struct SCase {
    float width;
    float buttonWidth, buttonHeight;
  };
  for (const SCase c : {SCase{480, 72, 30}, SCase{320, 74, 38}, SCase{1024, 72, 30}}) {
    auto screen = std::make_shared<CCountingScreen>();
    auto navigation = Show(screen);
    // The button gets its size from this call. 320 is paired with a height of 480 as a portrait
    // view and gives 74 x 38; the two wider views are 320 high and give 72 x 30.
    navigation->setViewSize(c.width, c.width == 320 ? 480 : 320);
    EXPECT_TRUE(screen->backButton().shown);
    EXPECT_EQ(screen->backButton().width, c.buttonWidth) << c.width;
    EXPECT_EQ(screen->backButton().height, c.buttonHeight) << c.width;
    EXPECT_EQ(screen->backButton().image, "VelnorSdkRes.bundle/velnorSDK_game_center_back");
    // Clears the presented list before the next width is tried.
    navigation->dismissViewControllerAnimated(false);
  }
}

TEST_F(Navigation, BackClosesTheStackAndHandsTheGameBackWithTheMenuOnlyWhenAskedFor) {
  m_presenter.window = {true, 480, 320, 0, 3};
  auto screen = std::make_shared<CCountingScreen>("Root");
  Show(screen)->pushViewController(std::make_shared<CCountingScreen>(), true);
  // Called on the root while another screen covers it: the whole stack closes, not just the top
  // screen.
  screen->backAction();
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
  EXPECT_EQ(m_game.backs, (std::vector<bool>{false}));
  EXPECT_TRUE(m_presenter.views.empty());  // the floating menu was never asked for

  // Shown and then hidden, so the menu exists but is out of sight when backAction(true) is asked
  // to bring it back.
  VelnorSdk::shareVelnorSdk().velnorSDK_ShowMenu("player_01", 1, "", "", &m_game);
  VelnorSdk::shareVelnorSdk().velnorSDK_HiddenMenu();
  auto again = std::make_shared<CCountingScreen>("Root");
  Show(again);
  again->backAction(true);
  // The list keeps growing over the test: false is from the first half, true from the call above.
  EXPECT_EQ(m_game.backs, (std::vector<bool>{false, true}));
  EXPECT_FALSE(m_presenter.hidden[201]);  // the menu button is back
  // The setting is shared by the process, so it is turned off again before other tests run.
  VelnorSdkConfig::defaultSdkConfig().showMenu = false;
}

TEST_F(Navigation, TheTextBoxShowsTwoSecondsAndANewerTextTakesTheSameBox) {
  auto screen = std::make_shared<CCountingScreen>();
  Show(screen);
  screen->showCustomLoading("first");
  Advance(1.5);
  EXPECT_TRUE(screen->isInfoShown());
  screen->showCustomLoading("second");
  EXPECT_EQ(screen->infoText(), "second");
  // Now 3.0 s after the first text, whose own time ran out at 2.0, but just 1.5 s after the
  // second. The older timer must not close the box; it goes at 3.5 s.
  Advance(1.5);
  EXPECT_TRUE(screen->isInfoShown());  // the newer text has its own 2 s
  Advance(0.5);
  EXPECT_FALSE(screen->isInfoShown());
}

TEST_F(Navigation, LoadingBoxesComeAndGo) {
  auto screen = std::make_shared<CCountingScreen>();
  Show(screen);
  screen->showLoading("请稍候");
  EXPECT_TRUE(screen->isLoadingShown());
  EXPECT_EQ(screen->loadingText(), "请稍候");
  screen->hiddenLoading();
  EXPECT_FALSE(screen->isLoadingShown());
  // hiddenLoading() drops the view itself, unlike hiddenLoadingInWindow(), which keeps it for the
  // next showing.
  EXPECT_EQ(screen->loadingView(), nullptr);
}

// The window-wide indicator is made at its first showing, the window's size
// with "请稍后...", and lives until its view reports it hidden.
TEST_F(Navigation, TheWindowsLoadingViewIsMadeWhenMissingAndKeptUntilReportedHidden) {
  auto screen = std::make_shared<CCountingScreen>();
  Show(screen);
  m_presenter.window = {true, 1024, 768, 0, 3};
  screen->showLoadingInWindow();
  const VelnorBaseController::SProgressView* made = screen->loadingView();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->text, "请稍后...");
  EXPECT_EQ(made->width, 1024);
  EXPECT_EQ(made->height, 768);
  EXPECT_TRUE(made->shown);
  screen->hiddenLoadingInWindow();
  // The same pointer shows that hiding kept the view instead of making a new one.
  ASSERT_EQ(screen->loadingView(), made);
  EXPECT_FALSE(made->shown);

  m_presenter.window = {true, 480, 320, 0, 3};
  screen->showLoadingInWindow();
  ASSERT_EQ(screen->loadingView(), made);
  EXPECT_TRUE(made->shown);
  // The kept view is shown again with its old size, although the window is now 480 wide: the size
  // is taken when the view is made.
  EXPECT_EQ(made->width, 1024);
  screen->hiddenLoadingInWindow();
  // This report is what lets the view go. The pointer in made must not be followed after it, so
  // the checks below ask loadingView() again.
  screen->hudWasHidden();
  EXPECT_EQ(screen->loadingView(), nullptr);
  screen->showLoadingInWindow();
  ASSERT_NE(screen->loadingView(), nullptr);
  EXPECT_EQ(screen->loadingView()->width, 480);
  EXPECT_EQ(screen->loadingView()->height, 320);
}

// A rotation gives the base screen's back button to a kit screen, but not to
// the host's payment page (it has "返回"), the logo animation or a plain web page.
TEST_F(Navigation, RotatingGivesTheBackButtonOnlyToScreensThatHaveOne) {
  // The same class stands twice in the table: fromMenu alone decides whether the payment page gets
  // the back button.
  auto menuPay = std::make_shared<VelnorPayController>();
  menuPay->fromMenu = true;
  const struct {
    const char* name;
    std::shared_ptr<VelnorBaseController> screen;
    bool backButton;
  } cases[] = {{"kit screen", std::make_shared<CCountingScreen>(), true},
               {"pay page from the user centre", menuPay, true},
               {"pay page from the host", std::make_shared<VelnorPayController>(), false},
               {"logo animation", std::make_shared<VelnorAnimationController>(), false},
               {"web page", std::make_shared<VelnorWebController>(), false}};
  for (const auto& c : cases) {
    auto navigation = std::make_shared<VelnorNavigationController>(c.screen);
    ASSERT_TRUE(VelnorNavigationController::present(navigation, false)) << c.name;
    // Stands for the rotation: the new size is what makes the stack decide about the button.
    navigation->setViewSize(480, 320);
    EXPECT_EQ(c.screen->backButton().shown, c.backButton) << c.name;
    navigation->dismissViewControllerAnimated(false);
  }
}

// The base screen wants a fresh centre configuration, and asking for it asks
// needUpdate, which a screen may answer otherwise.
TEST_F(Navigation, AskingForTheCentreConfigurationAsksNeedUpdate) {
  class CAskedScreen : public VelnorBaseController {
   public:
    CAskedScreen() : VelnorBaseController("CAskedScreen") {}
    // Counts the question and answers no, against the base's yes. The test checks that the
    // question is asked once, not what follows from the answer.
    bool needUpdate() override {
      ++asked;
      return false;
    }
    int asked = 0;
  };
  EXPECT_TRUE(CCountingScreen().needUpdate());
  // Neither presented nor put in a stack: the request must reach the override on a bare screen
  // too.
  CAskedScreen screen;
  screen.velnorSDK_getGameCenterInfo();
  EXPECT_EQ(screen.asked, 1);
}

}  // namespace
