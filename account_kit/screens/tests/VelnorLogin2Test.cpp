/*
 * Tests the full-screen login, from the kit's entry through its pictures to the screens it leads
 * to. The fixture fetches the keys but shows nothing: a test either goes through
 * VelnorLoginScreens or calls Open with the isAutoClose it needs, which keeps the stack in
 * m_navigation. LogIn then sends a request to the test server and waits until the game has heard
 * of it, after which the shared list of events gives the order.
 */
#include "account_kit/screens/VelnorLogin2Controller.h"

#include <gtest/gtest.h>

#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorLoginScreens.h"
#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

class Login2 : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Handshake();
  }
  std::shared_ptr<VelnorLogin2Controller> Open(bool isAutoClose) {
    auto login = std::make_shared<VelnorLogin2Controller>();
    // Set before Show, so the screen has the flag from its first appearance on.
    login->isAutoClose = isAutoClose;
    m_navigation = Show(login);
    return login;
  }
  void LogIn(VelnorLogin2Controller& login) {
    login.nameTF.text = "player_01";
    login.passwordTF.text = "Secret_88";
    login.loginAction();
    // Waits for the first login of the test; a second call would find the list already filled and
    // not wait for its own reply.
    ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  }
  std::shared_ptr<VelnorNavigationController> m_navigation;
};

TEST_F(Login2, TheKitEntryOpensItFullScreenWithWhatTheGameAsked) {
  SVelnorLoginScreen screen;
  screen.delegate = &m_game;
  screen.isShowBack = true;
  screen.isAutoClose = true;
  screen.bgImage = "game_bg";
  ASSERT_TRUE(VelnorLoginScreens::present(screen));
  const auto& stack = VelnorNavigationController::presented().back();
  EXPECT_EQ(stack->style(), VelnorNavigationController::kFullScreen);
  EXPECT_TRUE(stack->navigationBarHidden);
  auto* login = dynamic_cast<VelnorLogin2Controller*>(stack->topViewController());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->delegate, &m_game);
  EXPECT_FALSE(login->backButtonHidden());
  EXPECT_TRUE(login->isAutoClose);
  EXPECT_EQ(login->backgroundImage(), "game_bg");
}

// With isAutoClose the screen closes before the game hears of the login.
TEST_F(Login2, AutoCloseDismissesBeforeTheGameHearsOfTheLogin) {
  // The pointer Open returns is a temporary that lives until LogIn is done; after that the stack
  // in m_navigation still holds the screen.
  LogIn(*Open(true));
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present VelnorLogin2Controller",
                                                          "dismiss VelnorLogin2Controller", "LoginBack"}));
}

TEST_F(Login2, WithoutAutoCloseTheScreenStays) {
  auto login = Open(false);
  LogIn(*login);
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present VelnorLogin2Controller", "LoginBack"}));
  EXPECT_TRUE(m_navigation->isPresented());
}

TEST_F(Login2, BackClosesTheScreenAndHandsTheGameBack) {
  auto login = Open(true);
  login->backAction();
  EXPECT_EQ(m_game.backs, (std::vector<bool>{false}));
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present VelnorLogin2Controller",
                                                          "dismiss VelnorLogin2Controller", "BackGame"}));
}

TEST_F(Login2, TheGamesPicturesReplaceTheKitsAndTheBackButtonShowsOnlyWhenAsked) {
  auto login = Open(true);
  EXPECT_TRUE(login->backButtonHidden());
  EXPECT_EQ(login->backgroundImage(), "VelnorSdkRes.bundle/velnorSDK_login_bg");
  EXPECT_EQ(login->logoImageShown(), "VelnorSdkRes.bundle/velnorSDK_login_logo");
  // Changed while the screen is up: the getters go by the present fields and use the kit's
  // pictures as long as the game has given none.
  login->isShowBack = true;
  login->bgImage = "game_bg";
  login->logoImage = "game_logo";
  EXPECT_FALSE(login->backButtonHidden());
  EXPECT_EQ(login->backgroundImage(), "game_bg");
  EXPECT_EQ(login->logoImageShown(), "game_logo");
}

TEST_F(Login2, TheCoverFollowsTheViewsWidth) {
  auto login = Open(true);
  // The same open screen is resized: 320 wide takes the plain cover and 480 wide the "_lands" one.
  m_navigation->setViewSize(320, 480);
  EXPECT_EQ(login->coverImage(), "VelnorSdkRes.bundle/velnorSDK_regist_cover");
  m_navigation->setViewSize(480, 320);
  EXPECT_EQ(login->coverImage(), "VelnorSdkRes.bundle/velnorSDK_regist_cover_lands");
  EXPECT_TRUE(login->coverHidden());
  // Upside-down portrait depends on the second argument alone. The call is static, so the screen
  // opened above plays no part in it.
  EXPECT_FALSE(VelnorLogin2Controller::shouldAutorotateToInterfaceOrientation(
      VelnorNavigationController::kPortraitUpsideDown, false));
  EXPECT_TRUE(VelnorLogin2Controller::shouldAutorotateToInterfaceOrientation(
      VelnorNavigationController::kPortraitUpsideDown, true));
}

TEST_F(Login2, RecoveryAndRegistrationArePushedOnItsStack) {
  auto login = Open(true);
  Type(*login, login->nameTF, "player_01");
  login->findAction();
  // Recovery sits on the login's own stack, where the pop-up card would present a second one;
  // fromAlertLogin tells the recovery screen which of the two it is in.
  auto* find = dynamic_cast<VelnorFindController*>(m_navigation->topViewController());
  ASSERT_NE(find, nullptr);
  EXPECT_FALSE(find->fromAlertLogin);
  EXPECT_EQ(find->accountTF.text, "player_01");
  find->backAction();
  // Back takes off the recovery screen alone and uncovers the same login object, from which the
  // registration is then pushed.
  EXPECT_EQ(m_navigation->topViewController(), login.get());

  login->registerAction();
  auto* regist = dynamic_cast<VelnorRegist2Controller*>(m_navigation->topViewController());
  ASSERT_NE(regist, nullptr);
  EXPECT_FALSE(regist->args.fromAlertLogin);
  // Handed down from the login, which Open(true) set to close by itself.
  EXPECT_TRUE(regist->args.isAutoClose);
  EXPECT_EQ(regist->args.delegate, &m_game);
}

}  // namespace
