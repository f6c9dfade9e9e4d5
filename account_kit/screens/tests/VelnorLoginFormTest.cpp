// What the alert login and the full-screen login share: the handshake on
// appearing, the input checks, the login and what it stores, the drop-down
// and the keyboard.
#include <gtest/gtest.h>

#include "account_kit/screens/VelnorAlertLoginController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

enum EForm { kAlert, kFullScreen };

class LoginForm : public ScreenFixture, public testing::WithParamInterface<EForm> {
 protected:
  std::shared_ptr<VelnorLoginFormController> Open() {
    std::shared_ptr<VelnorLoginFormController> form;
    if (GetParam() == kAlert)
      form = std::make_shared<VelnorAlertLoginController>();
    else
      form = std::make_shared<VelnorLogin2Controller>();
    Show(form, GetParam() == kAlert ? VelnorNavigationController::kPopup
                                    : VelnorNavigationController::kFullScreen);
    return form;
  }
  bool AwaitLogin() {
    return PumpUntil([&] { return !m_game.logins.empty(); });
  }
  void LogsIn(bool autoTick);
};

INSTANTIATE_TEST_SUITE_P(Screens, LoginForm, testing::Values(kAlert, kFullScreen),
                         [](const auto& info) { return info.param == kAlert ? "Alert" : "FullScreen"; });

TEST_P(LoginForm, MissingKeysBlockInputUntilTheHandshakeAnswers) {
  auto form = Open();
  EXPECT_TRUE(form->isLoadingShown());
  EXPECT_EQ(form->loadingText(), "初始化...");
  EXPECT_FALSE(form->userInteractionEnabled);
  EXPECT_TRUE(form->isRequesting);
  ASSERT_TRUE(PumpUntil([&] { return !form->isRequesting; }));
  EXPECT_TRUE(VelnorUtil::hasHandshakeKeys());
  EXPECT_TRUE(form->userInteractionEnabled);
  EXPECT_FALSE(form->isLoadingShown());
  EXPECT_TRUE(m_presenter.alerts.empty());
  // With the keys at hand a screen asks for none.
  Open();
  Settle();
  EXPECT_EQ(Sent("handshake"), 1u);
}

// The typed account, password, switches and saved entry are stored before
// the input check: a refused login still leaves its account at the top of
// the saved accounts. Nothing is sent and no login is counted.
TEST_P(LoginForm, EachInputCheckShowsItsTextAndSendsNothingButStoresWhatWasTyped) {
  Handshake();
  struct SCase {
    const char* account;
    const char* password;
    const char* text;
  };
  const SCase cases[] = {
      {"", "Secret_88", VelnorLoginInput::kEmpty},
      {"player_01", "", VelnorLoginInput::kEmpty},
      {"Player_01", "Secret_88", VelnorLoginInput::kBadAccount},
      {"pl1", "Secret_88", VelnorLoginInput::kBadAccount},
      {"player_01", "Sec_8", VelnorLoginInput::kBadPassword},
      {"player_01", "Secret 88", VelnorLoginInput::kBadPassword},
  };
  auto form = Open();
  for (const SCase& c : cases) {
    m_presenter.alerts.clear();
    form->nameTF.text = c.account;
    form->passwordTF.text = c.password;
    form->loginAction();
    EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{c.text}) << c.account << " " << c.password;
    EXPECT_FALSE(form->isRequesting);
    EXPECT_EQ(VelnorUtil::getLoginAccount(), c.account);
  }
  Settle();
  EXPECT_EQ(Sent("login"), 0u);
  EXPECT_TRUE(VelnorUtil::getIsSavePassword());
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret 88");
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 0);
}

TEST_P(LoginForm, ALoginTheInputCheckRefusesLeavesItsAccountAtTheTopOfTheSavedAccounts) {
  Handshake();
  VelnorUtil::saveCurrentAccount({"older_1", "", 100, false, {}});
  auto form = Open();
  form->nameTF.text = "player_09";
  form->passwordTF.text = "Sec_8";  // too short
  form->loginAction();
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorLoginInput::kBadPassword});
  form->downAction();
  ASSERT_EQ(form->ddList.numberOfRows(), 2);
  EXPECT_EQ(form->ddList.rowText(0), "player_09");
  EXPECT_EQ(form->ddList.rowText(1), "older_1");
}

// The login reaches the game on the pumped main queue; the account and its
// entry were stored as it went out, the entry again and the count now. Every login turns the
// remember-password switch on, so the password is remembered with the
// auto-login tick or without it, and the next login screen shows it.
void LoginForm::LogsIn(bool autoTick) {
  Handshake();
  auto form = Open();
  ASSERT_TRUE(form->isAutoLogin);  // no login on this device yet
  if (!autoTick) form->autoAction();  // stored at once
  form->nameTF.text = "player_01";
  form->passwordTF.text = "Secret_88";
  form->loginAction();
  EXPECT_EQ(form->loadingText(), "登录中...");
  EXPECT_FALSE(form->userInteractionEnabled);
  ASSERT_TRUE(m_server.WaitForRequests("login", 1));
  Settle();
  ASSERT_EQ(m_game.logins.size(), 1u);

  const CRecordingGame::SLogin& login = m_game.logins[0];
  EXPECT_TRUE(login.success);
  EXPECT_EQ(login.passId, "1000");
  EXPECT_EQ(login.accountName, "player_01");
  EXPECT_EQ(login.token, m_server.TokenOf("player_01"));
  EXPECT_EQ(login.from, form.get());
  EXPECT_FALSE(form->isRequesting);
  EXPECT_FALSE(form->isLoadingShown());
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");
  EXPECT_EQ(VelnorUtil::getIsAutoLogin(), autoTick);
  EXPECT_TRUE(VelnorUtil::getIsSavePassword());
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
  const auto accounts = VelnorUtil::getAllAccount();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].name, "player_01");
  EXPECT_EQ(accounts[0].listTime, 1700000000.0);
  EXPECT_EQ(accounts[0].isAutoLogin, autoTick);
  EXPECT_EQ(VelnorUtil::decryptPassword(accounts[0].password), "Secret_88");

  m_presenter.alerts.clear();
  auto next = Open();
  EXPECT_EQ(next->nameTF.text, "player_01");
  EXPECT_EQ(next->passwordTF.text, "Secret_88");
}

TEST_P(LoginForm, ASuccessfulLoginWithTheAutoTickRemembersThePassword) { LogsIn(true); }

TEST_P(LoginForm, ASuccessfulLoginWithoutTheAutoTickRemembersThePasswordToo) { LogsIn(false); }

// Until the reply is in, nothing reaches the game and nothing is stored.
TEST_P(LoginForm, TheLoginWaitsForThePumpedReply) {
  Handshake();
  m_server.Script("login", {0, "", 200});
  auto form = Open();
  form->nameTF.text = "player_01";
  form->passwordTF.text = "Secret_88";
  form->loginAction();
  ASSERT_TRUE(m_server.WaitForRequests("login", 1));
  VelnorHttpClient::shared().waitForRequests();
  EXPECT_TRUE(m_game.logins.empty());
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 0);
  EXPECT_TRUE(form->isRequesting);
  VelnorMainQueue::shared().pump();
  EXPECT_EQ(m_game.logins.size(), 1u);
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
}

TEST_P(LoginForm, AFailedLoginShowsTheReasonForTwoSecondsAndCountsNoLogin) {
  Handshake();
  auto form = Open();
  form->nameTF.text = "player_01";
  form->passwordTF.text = "Wrong_pass";
  form->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !form->isRequesting; }));
  EXPECT_TRUE(form->isInfoShown());
  EXPECT_EQ(form->infoText(), "403");
  EXPECT_TRUE(form->userInteractionEnabled);
  EXPECT_EQ(form->nameTF.text, "player_01");
  Advance(2.0);
  EXPECT_FALSE(form->isInfoShown());
  EXPECT_TRUE(m_game.logins.empty());
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");  // stored as it went out
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 0);
}

// Expired keys: the failure shows and nothing more; the login fetches the
// keys when it appears again.
TEST_P(LoginForm, ExpiredKeysShowTheFailureAndAreFetchedWhenTheLoginAppears) {
  Handshake();
  auto form = Open();
  m_server.ExpireKeys();
  form->nameTF.text = "player_01";
  form->passwordTF.text = "Secret_88";
  form->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return Sent("login") == 1 && !form->isRequesting; }));
  Settle();
  EXPECT_EQ(form->infoText(), "密钥已过期，请退出重新登陆");
  EXPECT_EQ(Sent("handshake"), 1u);
  EXPECT_FALSE(VelnorUtil::hasHandshakeKeys());
  EXPECT_TRUE(form->userInteractionEnabled);

  Open();
  ASSERT_TRUE(PumpUntil([&] { return Sent("handshake") == 2 && VelnorUtil::hasHandshakeKeys(); }));
  EXPECT_TRUE(m_game.logins.empty());
}

TEST_P(LoginForm, TheDropDownListsTheSavedAccountsAndAPickFillsTheForm) {
  Handshake();
  auto form = Open();
  form->downAction();
  EXPECT_TRUE(form->ddList.hidden);  // nothing saved: nothing to list

  VelnorUtil::saveIsAutoLogin(true);
  SaveAccount("older_01", 100, true, "Older_pass");
  VelnorUtil::saveIsAutoLogin(false);
  SaveAccount("newer_01", 200, false, "Newer_pass");
  form->downAction();
  ASSERT_FALSE(form->ddList.hidden);
  EXPECT_EQ(form->ddList.frame.height, 180);
  EXPECT_EQ(form->ddList.frame.x, form->nameTF.frame.x + 10);
  EXPECT_EQ(form->ddList.rowText(0), "newer_01");
  Type(*form, form->passwordTF, "x");
  EXPECT_TRUE(form->ddList.hidden);  // any typing hides it

  form->downAction();
  form->ddList.didSelectRow(1);
  EXPECT_TRUE(form->ddList.hidden);
  EXPECT_EQ(form->nameTF.text, "older_01");
  EXPECT_EQ(form->passwordTF.text, "Older_pass");
  EXPECT_TRUE(form->isAutoLogin);
  EXPECT_EQ(form->autoButtonImage(), "VelnorSdkRes.bundle/velnorSDK_login_gou_yes");
  form->downAction();
  form->ddList.didSelectRow(0);
  EXPECT_EQ(form->nameTF.text, "newer_01");
  EXPECT_EQ(form->passwordTF.text, "");  // its password was not kept
  EXPECT_FALSE(form->isAutoLogin);
  EXPECT_EQ(form->autoButtonImage(), "VelnorSdkRes.bundle/velnorSDK_login_gou_no");
}

TEST_P(LoginForm, ReturnGoesToThePasswordAndThereLogsIn) {
  Handshake();
  auto form = Open();
  Type(*form, form->nameTF, "player_01");
  form->nextOnKeyboard(form->nameTF);
  EXPECT_TRUE(form->passwordTF.isFirstResponder);
  EXPECT_FALSE(form->nameTF.isFirstResponder);
  Type(*form, form->passwordTF, "Secret_88");
  form->nextOnKeyboard(form->passwordTF);
  EXPECT_TRUE(form->isRequesting);
  ASSERT_TRUE(AwaitLogin());
}

TEST_P(LoginForm, TheAutoTickFollowsTheStoredSwitchOnceSomeoneLoggedIn) {
  Handshake();
  VelnorUtil::loginTimesPlus();
  EXPECT_FALSE(Open()->isAutoLogin);
  VelnorUtil::saveIsAutoLogin(true);
  EXPECT_TRUE(Open()->isAutoLogin);
}

}  // namespace
