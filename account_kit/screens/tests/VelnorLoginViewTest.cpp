/*
 * Drives a login panel that lies over the host's own view, from sliding in to falling away.
 * showIn() builds the panel above the host and show() brings it into view, where it blocks the
 * host until it is removed. Replies reach the panel through the pumped main queue and the fall
 * follows the test's clock, so the tests pump or advance time before they look at a result. The
 * stored account, switches and login count outlive a panel, which is how one login decides what
 * the next panel shows.
 */
#include "account_kit/screens/VelnorLoginView.h"

#include <gtest/gtest.h>

#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

class LoginView : public ScreenFixture {
 protected:
  // The panel asks for missing keys by itself when shown, so tests that want no handshake of its
  // own call Handshake() first.
  std::shared_ptr<VelnorLoginView> Open() {
    auto panel = VelnorLoginView::showIn({480, 320}, &m_game);
    panel->show();
    return panel;
  }
  // Returns as soon as the game has recorded a login, so a second login in one test must clear
  // m_game.logins first or the wait ends before the reply. A failed ASSERT here leaves just this
  // helper; the calling test goes on.
  void LogIn(VelnorLoginView& panel) {
    panel.nameTF.text = "player_01";
    panel.passwordTF.text = "Secret_88";
    panel.loginAction();
    ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  }
};

TEST_F(LoginView, ItSlidesIntoTheMiddleAndFetchesMissingKeys) {
  auto panel = VelnorLoginView::showIn({480, 320}, &m_game);
  // Centred across: (480 - 280) / 2 = 100. The bottom edge is at -260 + 220 = -40, so the panel
  // waits out of sight above the host.
  EXPECT_EQ(panel->frame, (SVelnorRect{100, -260, 280, 220}));
  EXPECT_FALSE(panel->blocksHost());
  panel->show();
  EXPECT_TRUE(panel->blocksHost());
  // Shown, the panel is 190 high and centred both ways: (320 - 190) / 2 = 65. The close button
  // starts 20 to the left of and 20 above its corner, at 80, 45.
  EXPECT_EQ(panel->frame, (SVelnorRect{100, 65, 280, 190}));
  EXPECT_EQ(panel->closeButtonFrame, (SVelnorRect{80, 45, 44, 44}));
  EXPECT_FALSE(panel->userInteractionEnabled);
  EXPECT_TRUE(panel->indicatorAnimating);
  ASSERT_TRUE(PumpUntil([&] { return !panel->indicatorAnimating; }));
  EXPECT_TRUE(panel->userInteractionEnabled);
  EXPECT_TRUE(VelnorUtil::hasHandshakeKeys());
  EXPECT_TRUE(m_presenter.alerts.empty());
}

// Laid out again with a key missing, the panel sends the handshake even while
// its login is out.
TEST_F(LoginView, ALayoutWithAKeyMissingHandshakesWhileALoginIsOut) {
  Handshake();
  auto panel = Open();
  panel->nameTF.text = "player_01";
  panel->passwordTF.text = "Secret_88";
  panel->loginAction();
  ASSERT_TRUE(panel->indicatorAnimating);
  // The layout takes this value for a missing key. The login's reply has not been pumped yet, so
  // the panel is still waiting for it.
  VelnorUtil::setSecretKey("1");
  panel->layout();
  Settle();
  // One from Handshake() and one from layout().
  EXPECT_EQ(Sent("handshake"), 2u);
  EXPECT_TRUE(VelnorUtil::hasHandshakeKeys());
}

TEST_F(LoginView, BothTicksStartSetBeforeTheFirstLogin) {
  Handshake();
  auto first = Open();
  EXPECT_TRUE(first->isRememberPassword);
  EXPECT_TRUE(first->isAutoLogin);
  // One counted login is enough: from here a new panel takes its ticks from the stored switches,
  // which are both off in this test.
  VelnorUtil::loginTimesPlus();
  auto later = Open();
  EXPECT_FALSE(later->isRememberPassword);
  EXPECT_FALSE(later->isAutoLogin);
  EXPECT_EQ(later->rememberPasswordImage(), "VelnorSdkRes.bundle/velnorSDK_gou");
  later->autoLoginAction();
  // The tap is stored at once, without a login.
  EXPECT_TRUE(VelnorUtil::getIsAutoLogin());
}

TEST_F(LoginView, ReturnInThePasswordClosesTheKeyboardWithoutLoggingIn) {
  Handshake();
  auto panel = Open();
  Type(*panel, panel->nameTF, "player_01");
  panel->nextOnKeyboard(panel->nameTF);
  EXPECT_TRUE(panel->passwordTF.isFirstResponder);
  Type(*panel, panel->passwordTF, "Secret_88");
  panel->nextOnKeyboard(panel->passwordTF);
  EXPECT_FALSE(panel->passwordTF.isFirstResponder);
  EXPECT_FALSE(panel->indicatorAnimating);
  // A login sent by mistake would show up after settling, so the count is read only then.
  Settle();
  EXPECT_EQ(Sent("login"), 0u);
}

// A checked login is stored as it goes out (the saved entry and the count wait
// for the service); a refused check stores nothing.
TEST_F(LoginView, TheLoginIsStoredAsItGoesOut) {
  Handshake();
  auto panel = Open();
  panel->nameTF.text = "player_01";
  // Five characters are too few for the input check, so the stored account stays empty.
  panel->passwordTF.text = "Sec_8";
  panel->loginAction();
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "");
  panel->nameTF.text = "player_01";
  // This password passes the check and is refused by the service. Account and password are read
  // back before the reply is pumped, which shows they were stored on sending. The remember tick
  // starts set because no login has been counted.
  panel->passwordTF.text = "Wrong_pass";
  panel->loginAction();
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");
  EXPECT_EQ(VelnorUtil::getPassword(), "Wrong_pass");
  ASSERT_TRUE(PumpUntil([&] { return !panel->indicatorAnimating; }));
  EXPECT_TRUE(VelnorUtil::getAllAccount().empty());
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 0);
}

// Neither tick set: no password is kept, so the next panel starts without one.
TEST_F(LoginView, TheTicksDecideWhetherTheNextPanelHasThePassword) {
  Handshake();
  // Without this count both ticks would start set and the password would be kept.
  VelnorUtil::loginTimesPlus();
  auto panel = Open();
  LogIn(*panel);
  EXPECT_EQ(m_game.logins[0].from, nullptr);
  EXPECT_EQ(Open()->passwordTF.text, "");
  EXPECT_EQ(Open()->nameTF.text, "player_01");

  m_game.logins.clear();
  auto remembering = Open();
  remembering->rememberPasswordAction();
  LogIn(*remembering);
  EXPECT_EQ(Open()->passwordTF.text, "Secret_88");
  const auto accounts = VelnorUtil::getAllAccount();
  // Two logins under one name leave one entry, and it now holds the password.
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(VelnorUtil::decryptPassword(accounts[0].password), "Secret_88");
}

// The close button runs no block and tells nobody; the panel falls away in
// 0.4 s and the host takes touches again.
TEST_F(LoginView, ClosingRunsNoBlockAndCallsNoDelegate) {
  Handshake();
  auto panel = Open();
  int cancelled = 0;
  int confirmed = 0;
  panel->handleCancel([&] { ++cancelled; }, [&] { ++confirmed; });
  panel->closeAction();
  EXPECT_TRUE(panel->isFallingAway());
  // Just short of the end the panel is still in place: blocking ends with the removal, not with
  // the tap.
  Advance(0.39);
  EXPECT_FALSE(panel->isRemoved());
  EXPECT_TRUE(panel->blocksHost());
  Advance(0.01);
  EXPECT_TRUE(panel->isRemoved());
  EXPECT_FALSE(panel->blocksHost());
  EXPECT_EQ(cancelled + confirmed, 0);
  EXPECT_TRUE(m_game.logins.empty());
  EXPECT_TRUE(m_game.backs.empty());

  struct SCase {
    int tag;
    int cancelled, confirmed;
  };
  // The tag picks the block: one counter moves and the other stays at 0.
  for (const SCase c : {SCase{VelnorLoginView::kCancelTag, 1, 0}, SCase{VelnorLoginView::kConfirmTag, 0, 1}}) {
    cancelled = confirmed = 0;
    auto other = Open();
    other->handleCancel([&] { ++cancelled; }, [&] { ++confirmed; });
    other->executeCompletionBlock(c.tag);
    Advance(0.4);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(confirmed, c.confirmed);
  }
  // The test still holds the removed panel, so its transform can be read. The turn of -2.268928 is
  // -130 degrees in radians, and the drop of 320 equals the host's height.
  const SVelnorFallAway fall = panel->fallAwayTransform();
  EXPECT_FLOAT_EQ(fall.rotationZ, -2.268928f);
  EXPECT_FLOAT_EQ(fall.translationY, 320);
  EXPECT_FLOAT_EQ(fall.perspective, -0.0045f);
  panel->TLAnimationType = 1;
  EXPECT_EQ(panel->fallAwayTransform().rotationX, 0);
}

// The answer's block runs once the fall ends, while the panel still covers the
// host; only after it does the host take touches again.
TEST_F(LoginView, TheAnswerRunsBeforeThePanelLeavesTheHost) {
  Handshake();
  for (const int tag : {VelnorLoginView::kCancelTag, VelnorLoginView::kConfirmTag}) {
    auto panel = Open();
    int runs = 0;
    // Starts false, so a block that never runs fails the check too.
    bool coveredWhenRun = false;
    // Looks at the panel at the moment the block runs. It holds the panel by reference, not as a
    // shared_ptr copy, so handing it to the panel makes no ownership cycle.
    const auto note = [&] {
      ++runs;
      coveredWhenRun = panel->blocksHost() && !panel->isRemoved();
    };
    panel->handleCancel(note, note);
    panel->executeCompletionBlock(tag);
    Advance(0.4);
    EXPECT_EQ(runs, 1) << tag;
    EXPECT_TRUE(coveredWhenRun) << tag;
    EXPECT_TRUE(panel->isRemoved()) << tag;
    EXPECT_FALSE(panel->blocksHost()) << tag;
  }
}

// A login closes the recovery the panel opened, reports and falls away.
TEST_F(LoginView, ASuccessfulLoginClosesWhatThePanelOpenedAndFallsAway) {
  Handshake();
  auto panel = Open();
  panel->findAction();
  // The recovery has a navigation stack of its own; the panel is not in the presented list.
  ASSERT_EQ(VelnorNavigationController::presented().size(), 1u);
  auto* find = dynamic_cast<VelnorFindPasswordController*>(VelnorNavigationController::presented()[0]->topViewController());
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isPresent);
  EXPECT_EQ(find->delegate, &m_game);
  // The login dismisses the recovery, and a dismissed screen may be freed at a pump, so find must
  // not be used from here on.
  LogIn(*panel);
  EXPECT_EQ(m_presenter.events, (std::vector<std::string>{"present VelnorFindPasswordController",
                                                          "dismiss VelnorFindPasswordController", "LoginBack"}));
  EXPECT_TRUE(panel->isFallingAway());
  Advance(0.4);
  EXPECT_TRUE(panel->isRemoved());
}

// The saved entry is written before the game hears of the login; the panel
// starts to fall away after, and only then is the login counted.
TEST_F(LoginView, TheLoginIsCountedAfterTheGameHeardOfItAndThePanelFallsAway) {
  Handshake();
  CLoginNotingGame game(m_presenter.events);
  auto panel = VelnorLoginView::showIn({480, 320}, &game);
  panel->show();
  // Starts true, so the check below also fails if the game was never told.
  bool fallingWhenTold = true;
  game.alsoNote = [&] { fallingWhenTold = panel->isFallingAway(); };
  panel->nameTF.text = "player_01";
  panel->passwordTF.text = "Secret_88";
  panel->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !game.logins.empty(); }));
  // Both values were noted inside the game's call: the entry was already there, the count still 0.
  EXPECT_EQ(game.accountsWhenTold, 1u);
  EXPECT_EQ(game.timesWhenTold, 0);
  EXPECT_FALSE(fallingWhenTold);
  EXPECT_TRUE(panel->isFallingAway());
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
  VelnorLoginView::showIn({480, 320}, nullptr);  // the game of this test goes
}

TEST_F(LoginView, TheTypedPrefixFiltersTheSavedAccounts) {
  Handshake();
  SaveAccount("alpha_1", 100, false);
  SaveAccount("beta_1", 200, false);
  auto panel = Open();
  Type(*panel, panel->nameTF, "be");
  ASSERT_FALSE(panel->ddList.hidden);
  EXPECT_EQ(panel->ddList.rowText(0), "beta_1");
  Type(*panel, panel->nameTF, "");
  EXPECT_TRUE(panel->ddList.hidden);
  Type(*panel, panel->nameTF, "al");
  // The row counts within the filtered list: with the newest first, row 0 of the full list would
  // be beta_1.
  panel->ddList.didSelectRow(0);
  EXPECT_EQ(panel->nameTF.text, "alpha_1");
  EXPECT_FALSE(panel->isAutoLogin);
  EXPECT_FALSE(panel->isRememberPassword);
}

}  // namespace
