/*
 * Tests the login screen that has ticks for the password and auto-login, a drop-down of saved
 * accounts and an optional logo animation. Open shows it on a stack kept in m_stack but fetches no
 * keys: a test that wants them at hand calls Handshake first, or else appearing starts a handshake
 * and the screen is busy until the reply. From there the tests follow an account from typing or a
 * pick, through the request, to what VelnorUtil has stored and when the game is told.
 */
#include "account_kit/screens/VelnorLoginController.h"

#include <gtest/gtest.h>

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

class LoginController : public ScreenFixture {
 protected:
  std::shared_ptr<VelnorLoginController> Open(bool playAni = false) {
    auto login = std::make_shared<VelnorLoginController>();
    // Must be set before Show, because the animation is already running when Show returns.
    login->isPlayAni = playAni;
    m_stack = Show(login);
    return login;
  }
  std::shared_ptr<VelnorNavigationController> m_stack;
};

TEST_F(LoginController, BothTicksStartSetBeforeTheFirstLogin) {
  auto first = Open();
  EXPECT_TRUE(first->isSavePassword);
  EXPECT_TRUE(first->isAutoLogin);
  EXPECT_EQ(first->savePasswordImage(), "VelnorSdkRes.bundle/velnorSDK_gou_s");
  // With the count at 1 the next screen no longer gets the first-login defaults and shows the
  // stored choices, neither of which is set here.
  VelnorUtil::loginTimesPlus();
  auto later = Open();
  EXPECT_FALSE(later->isSavePassword);
  later->savePasswordAction();
  // The tick is stored at once, without waiting for a login.
  EXPECT_TRUE(VelnorUtil::getIsSavePassword());
  EXPECT_EQ(later->autoLoginImage(), "VelnorSdkRes.bundle/velnorSDK_gou");
}

// Appearing with a key missing sends the handshake even while a login is
// out: this screen does not wait for its request first.
TEST_F(LoginController, AppearingWithAKeyMissingHandshakesWhileALoginIsOut) {
  Handshake();
  auto login = Open();
  login->accountTF.text = "player_01";
  login->passwordTF.text = "Secret_88";
  login->loginAction();
  ASSERT_TRUE(login->isRequesting);
  // Replacing one key is enough for the screen to ask for a handshake when it next appears.
  VelnorUtil::setSecretKey("1");
  // Pushing and popping another screen makes the login appear again. Nothing is pumped in between,
  // so the login's reply cannot have come in and its request is still out.
  m_stack->pushViewController(std::make_shared<VelnorFindPasswordController>(), false);
  m_stack->popViewControllerAnimated(false);
  EXPECT_EQ(login->loadingText(), "初始化...");
  Settle();
  // One from Handshake and one from appearing again.
  EXPECT_EQ(Sent("handshake"), 2u);
  EXPECT_TRUE(VelnorUtil::hasHandshakeKeys());
}

TEST_F(LoginController, TheControlsFollowTheViewsWidth) {
  Handshake();
  auto login = Open();
  m_stack->setViewSize(480, 320);
  // The 280-wide controls are centred: (480 - 280) / 2 = 100 here and (320 - 280) / 2 = 20 below.
  // The account field starts 5 under the logo, at 5 + 50 + 5 = 60 in the wide view and, with the
  // taller logo, at 5 + 80 + 5 = 90 in the narrow one.
  EXPECT_EQ(login->logoFrame, (SVelnorRect{100, 5, 280, 50}));
  EXPECT_EQ(login->accountTF.frame, (SVelnorRect{100, 60, 280, 30}));
  EXPECT_EQ(login->passwordTF.frame, (SVelnorRect{100, 105, 280, 30}));
  EXPECT_EQ(login->belowFrame, (SVelnorRect{100, 145, 280, 100}));
  // Indented by 10 from the account field and hung from its bottom edge, 60 + 30 = 90; zero
  // height, as nothing is listed yet.
  EXPECT_EQ(login->ddList.frame, (SVelnorRect{110, 90, 160, 0}));
  m_stack->setViewSize(320, 480);
  EXPECT_EQ(login->logoFrame, (SVelnorRect{20, 5, 280, 80}));
  EXPECT_EQ(login->accountTF.frame.y, 90);
}

// The typed prefix filters the saved accounts while the account field has
// the keyboard; a pick fills the password only when its flag keeps it.
TEST_F(LoginController, TheDropDownFiltersAndAPickFillsAKeptPasswordOnly) {
  Handshake();
  VelnorUtil::saveIsSavePassword(true);
  SaveAccount("alpha_1", 100, true, "Alpha_pass");
  SaveAccount("alpha_2", 200, false, "Other_pass");
  auto login = Open();
  login->accountTF.text = "al";
  login->textFieldDidChange(login->accountTF);
  EXPECT_TRUE(login->ddList.hidden);  // the keyboard is elsewhere
  Type(*login, login->accountTF, "al");
  ASSERT_FALSE(login->ddList.hidden);
  EXPECT_EQ(login->ddList.numberOfRows(), 2);
  Type(*login, login->accountTF, "alz");
  EXPECT_TRUE(login->ddList.hidden);
  Type(*login, login->accountTF, "alpha");
  // Row 0 is alpha_2, the newer entry (200 against 100). It was saved without auto-login, so the
  // pick clears the tick and leaves the password empty although one is stored.
  login->ddList.didSelectRow(0);
  EXPECT_EQ(login->accountTF.text, "alpha_2");
  EXPECT_FALSE(login->isSavePassword);
  EXPECT_EQ(login->passwordTF.text, "");
  EXPECT_FALSE(login->accountTF.isFirstResponder);
  // The pick took the keyboard away from the field, so it has to be typed into again before the
  // list shows.
  Type(*login, login->accountTF, "alpha");
  // Row 1 is alpha_1, whose flag is set: its stored password comes back in clear and the tick goes
  // on.
  login->ddList.didSelectRow(1);
  EXPECT_EQ(login->passwordTF.text, "Alpha_pass");
  EXPECT_TRUE(login->isSavePassword);
}

// The logo holds input for exactly 3 s, a handshake reply meanwhile
// included, and then sets the screen status to savedScreenStatus (0 unless a
// host set it).
TEST_F(LoginController, TheLogoAnimationBlocksInputForThreeSecondsAndSetsTheSavedScreenStatus) {
  // The 2 shows the difference from VelnorAnimationController, which brings the earlier status
  // back; this screen ends on savedScreenStatus.
  VelnorSdkConfig::defaultSdkConfig().screenStatus = 2;
  auto login = Open(true);
  EXPECT_TRUE(login->isAnimating());
  EXPECT_FALSE(login->userInteractionEnabled);
  EXPECT_TRUE(m_stack->navigationBarHidden);
  m_stack->setViewSize(1024, 768);
  EXPECT_EQ(login->animationSide(), 600);
  EXPECT_EQ(login->animationBackground(), "VelnorSdkRes.bundle/velnorSDK_anim_bg_landscape");
  // The clock stands still while the reply is awaited, so the animation has not moved on when the
  // keys arrive; that reply must not give input back early.
  ASSERT_TRUE(PumpUntil([&] { return !login->isRequesting; }));  // the keys came
  EXPECT_FALSE(login->userInteractionEnabled);
  Advance(2.999);
  EXPECT_FALSE(login->userInteractionEnabled);
  Advance(0.001);
  EXPECT_TRUE(login->userInteractionEnabled);
  EXPECT_FALSE(login->isAnimating());
  EXPECT_FALSE(m_stack->navigationBarHidden);
  EXPECT_EQ(VelnorSdkConfig::defaultSdkConfig().screenStatus, 0);
}

TEST_F(LoginController, TheLogoAnimationEndsOnTheScreenStatusAHostSaved) {
  VelnorSdkConfig::defaultSdkConfig().screenStatus = 2;
  auto login = Open(true);
  // Set when the animation is already running, so the value has to be read at its end and not at
  // its start.
  login->savedScreenStatus = 1;
  Advance(3.0);
  EXPECT_FALSE(login->isAnimating());
  EXPECT_EQ(VelnorSdkConfig::defaultSdkConfig().screenStatus, 1);
}

TEST_F(LoginController, ALoginIsStoredWithTheRememberTickAndReported) {
  Handshake();
  // Takes the screen past the first-login defaults. Otherwise the tick would start set, and
  // savePasswordAction below would clear it.
  VelnorUtil::loginTimesPlus();
  auto login = Open();
  login->isAutoClose = true;
  login->savePasswordAction();
  login->accountTF.text = "player_07";
  login->passwordTF.text = "Sec_8";
  login->loginAction();  // refused by the check, stored before it
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_07");
  // Drops anything the refused check has shown, or the wait below could end on that alert before
  // the server has answered.
  m_presenter.alerts.clear();
  login->accountTF.text = "player_01";
  login->passwordTF.text = "Wrong_pass";
  login->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{"403"});
  // Stored as it went out; the saved entry and the count wait for acceptance.
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");
  EXPECT_EQ(VelnorUtil::getPassword(), "Wrong_pass");
  EXPECT_TRUE(VelnorUtil::getAllAccount().empty());
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);

  login->passwordTF.text = "Secret_88";
  login->nextOnKeyboard(login->passwordTF);  // Return logs in
  EXPECT_EQ(login->loadingText(), "登录中...");
  ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  // The game is given the address of the screen the login came from.
  EXPECT_EQ(m_game.logins[0].from, login.get());
  // Neither the refused nor the rejected attempt left an event: the game hears of the accepted
  // login alone, after the screen has closed.
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present VelnorLoginController",
                                                          "dismiss VelnorLoginController", "LoginBack"}));
  const auto accounts = VelnorUtil::getAllAccount();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].isSavePassword, true);
  // This screen leaves the auto-login flag unset, not false; the drop-down reads such an entry as
  // "no".
  EXPECT_FALSE(accounts[0].isAutoLogin.has_value());
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  // One from loginTimesPlus at the start and one for the accepted login; the two failed attempts
  // add nothing.
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 2);
}

// The saved entry is written before the game hears of the login; the login
// is counted after.
TEST_F(LoginController, TheLoginIsCountedAfterTheGameHeardOfIt) {
  Handshake();
  CLoginNotingGame game(m_presenter.events);
  auto login = Open();
  // Replaces the delegate that Show has set, before the login goes out, so the report reaches the
  // game that takes notes.
  login->delegate = &game;
  login->accountTF.text = "player_01";
  login->passwordTF.text = "Secret_88";
  login->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !game.logins.empty(); }));
  EXPECT_EQ(game.accountsWhenTold, 1u);
  // The note starts at -1, so 0 proves both that the game was told and that the login was not yet
  // counted.
  EXPECT_EQ(game.timesWhenTold, 0);
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
}

TEST_F(LoginController, RecoveryIsPushedAndBackClosesTheScreen) {
  Handshake();
  auto login = Open();
  login->isShowBack = true;
  EXPECT_TRUE(login->hasBackButton());
  login->findPasswordAction();
  auto* find = dynamic_cast<VelnorFindPasswordController*>(m_stack->topViewController());
  ASSERT_NE(find, nullptr);
  // False because recovery was pushed on the login's stack, so its back returns to the login
  // instead of closing a stack.
  EXPECT_FALSE(find->isPresent);
  find->backAction();
  EXPECT_EQ(m_stack->topViewController(), login.get());
  login->backAction();
  EXPECT_FALSE(m_stack->isPresented());
  EXPECT_TRUE(m_game.backs.empty());  // this screen hands nothing back
}

}  // namespace
