/*
 * Drives the pop-up login card against the local kit test server and checks what the game hears
 * and in which order. SetUp fetches the handshake keys and then shows the card as a stack of its
 * own, so each test starts with one stack presented and "present VelnorAlertLoginController" as
 * the first event. The game's reports and the stacks' coming and going share the presenter's list,
 * which is what lets a test compare a report with a dismissal.
 */
#include "account_kit/screens/VelnorAlertLoginController.h"

#include <gtest/gtest.h>

#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorLoginScreens.h"
#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

class AlertLogin : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Handshake();
    m_alert = std::make_shared<VelnorAlertLoginController>();
    Show(m_alert, VelnorNavigationController::kPopup);
  }
  std::shared_ptr<VelnorAlertLoginController> m_alert;
};

TEST_F(AlertLogin, TheKitEntryOpensItAsAPopUpCard) {
  // SetUp's card is closed first, which leaves the stack opened by the kit entry as the one to
  // inspect.
  m_alert->closeAction();
  m_presenter.events.clear();
  SVelnorLoginScreen screen;
  screen.isAlertLogin = true;
  screen.delegate = &m_game;
  screen.isAutoClose = true;
  ASSERT_TRUE(VelnorLoginScreens::present(screen));
  const auto& stack = VelnorNavigationController::presented().back();
  EXPECT_EQ(stack->style(), VelnorNavigationController::kPopup);
  auto* alert = dynamic_cast<VelnorAlertLoginController*>(stack->topViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->delegate, &m_game);
  EXPECT_TRUE(alert->isAutoClose);
}

// The card names each of its images in the kit's bundle.
TEST_F(AlertLogin, TheCardNamesEveryImage) {
  const struct {
    std::string shown;
    const char* image;
  } cases[] = {
      {VelnorAlertLoginController::backgroundImage(), "velnorSDK_alert_bg"},
      {VelnorAlertLoginController::closeImage(), "velnorSDK_login_close"},
      {VelnorAlertLoginController::nameIcon(), "velnorSDK_alert_name"},
      {VelnorAlertLoginController::passwordIcon(), "velnorSDK_alert_password"},
      {VelnorAlertLoginController::fieldBackground(), "velnorSDK_find_tfbg"},
      {VelnorAlertLoginController::downImage(), "velnorSDK_login_down"},
      {VelnorAlertLoginController::registImage(), "velnorSDK_login_registerbg"},
      {VelnorAlertLoginController::loginImage(), "velnorSDK_login_loginbg"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, std::string("VelnorSdkRes.bundle/") + c.image);
  // The tick's picture is worked out from isAutoLogin at each call, so setting the flag is enough
  // to change it.
  m_alert->isAutoLogin = true;
  EXPECT_EQ(m_alert->autoButtonImage(), "VelnorSdkRes.bundle/velnorSDK_login_gou_yes");
  m_alert->isAutoLogin = false;
  EXPECT_EQ(m_alert->autoButtonImage(), "VelnorSdkRes.bundle/velnorSDK_login_gou_no");
}

TEST_F(AlertLogin, CloseHandsTheGameBackAndTakesTheCardAway) {
  m_alert->closeAction();
  EXPECT_EQ(m_game.backs, (std::vector<bool>{false}));
  // The game is told before the card goes; back on VelnorLogin2Controller does it the other way
  // round.
  EXPECT_EQ(m_presenter.events,
            (std::vector<std::string>{"present VelnorAlertLoginController", "BackGame",
                                      "dismiss VelnorAlertLoginController"}));
}

TEST_F(AlertLogin, ASuccessfulLoginReportsThenClosesTheCard) {
  m_alert->nameTF.text = "player_01";
  m_alert->passwordTF.text = "Secret_88";
  m_alert->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  // The wait above ends on the game's report, and the dismissal has to be there right after it
  // with no further pumping.
  EXPECT_EQ(m_presenter.events,
            (std::vector<std::string>{"present VelnorAlertLoginController", "LoginBack",
                                      "dismiss VelnorAlertLoginController"}));
}

TEST_F(AlertLogin, RecoveryOpensOverTheGameWithTheTypedAccount) {
  // Type goes through the begin-editing and change callbacks, as a player's typing would, instead
  // of just setting the text.
  Type(*m_alert, m_alert->nameTF, "player_01");
  m_alert->findAction();
  // Two stacks mean that recovery was presented on its own and not pushed on the card's stack:
  // index 0 is the card, index 1 the recovery.
  ASSERT_EQ(VelnorNavigationController::presented().size(), 2u);
  auto* find = dynamic_cast<VelnorFindController*>(VelnorNavigationController::presented()[1]->topViewController());
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->fromAlertLogin);
  EXPECT_EQ(find->accountTF.text, "player_01");
  EXPECT_EQ(find->delegate, &m_game);
  // The card stays underneath.
  EXPECT_TRUE(VelnorNavigationController::presented()[0]->isPresented());
}

TEST_F(AlertLogin, TheQuickRegistrationOpensOverTheGame) {
  m_alert->isAutoClose = true;
  m_alert->bgImage = "game_bg";
  m_alert->registAction();
  ASSERT_EQ(VelnorNavigationController::presented().size(), 2u);
  auto* regist =
      dynamic_cast<VelnorRegist2Controller*>(VelnorNavigationController::presented()[1]->topViewController());
  ASSERT_NE(regist, nullptr);
  EXPECT_TRUE(regist->args.fromAlertLogin);
  // The registration keeps a weak reference to the card's stack, so it can reach the card without
  // keeping it alive; lock() must give the very stack that is still presented underneath.
  EXPECT_EQ(regist->args.alertLogin.lock(), VelnorNavigationController::presented()[0]);
  EXPECT_TRUE(regist->args.isAutoClose);
  EXPECT_EQ(regist->args.bgImage, "game_bg");
  EXPECT_EQ(regist->args.delegate, &m_game);
}

}  // namespace
