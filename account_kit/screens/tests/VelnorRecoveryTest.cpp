// Password recovery (both screens), the reset and the change, against the
// local kit service whose text-message code is "123456".
#include <gtest/gtest.h>

#include <functional>

#include "account_kit/screens/VelnorChangePasswordController.h"
#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// Walks the ways to a new password: ask for a text-message code, have it checked, then reset, or
// change the password while logged in. Two recovery screens share the same steps under different
// method and field names, so the helpers take the screen or the code field as an argument. Taps
// return at once and the service's replies arrive only while the event loop is pumped, so each
// step waits for its visible effect before the next one starts. Whether a password really changed
// is decided by logging in with it.
class Recovery : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Handshake();
  }
  // The recovery screen's top of stack once the reply is in.
  template <class Screen>
  Screen* AwaitTop(VelnorNavigationController& stack) {
    // The wait's own result is dropped: if it runs out, the second cast yields null and the
    // caller's assertion reports it. The returned screen belongs to the stack.
    PumpUntil([&] { return dynamic_cast<Screen*>(stack.topViewController()) != nullptr; });
    return dynamic_cast<Screen*>(stack.topViewController());
  }
  // Fills the recovery screen's account, phone and the text message's code.
  template <class Find>
  void Fill(Find& find, VelnorTextField& code) {
    // The code field is passed in because the two screens name it differently, valicodeTF and
    // valicationTF.
    find.accountTF.text = "player_01";
    find.phoneTF.text = "13812345678";
    code.text = "123456";
  }
  // Types the new password twice and sends the reset.
  void Reset(VelnorResetPasswordController& reset, const std::string& password,
             const std::string& again) {
    reset.passwordTF.text = password;
    reset.password2TF.text = again;
    reset.okAction();
  }
  bool LogsInWith(const std::string& password) {
    CRecordingHttpDelegate login;
    VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin("player_01", password, &login);
    // The order of the two conditions matters, since results[0] exists only after the wait
    // succeeded. False therefore means either a refusal or no reply at all. The login is a real
    // one, so a successful call also leaves its token behind for later requests.
    return PumpUntil([&] { return !login.results.empty(); }) && login.results[0].success;
  }
};

// Code, check, reset with the pass-validate code the check brought back,
// and back to the full-screen login it was opened from.
TEST_F(Recovery, CodeCheckAndResetGoBackToTheLogin) {
  // The login is kept at the bottom of the stack so that the end of the test can compare the top
  // screen with it.
  auto login = std::make_shared<VelnorLogin2Controller>();
  auto stack = Show(login);
  login->nameTF.text = "player_01";
  login->findAction();
  auto* find = dynamic_cast<VelnorFindController*>(stack->topViewController());
  ASSERT_NE(find, nullptr);
  Fill(*find, find->valicodeTF);
  find->valicodeAction();
  EXPECT_TRUE(find->isLoadingShown());
  // No alert has been raised so far, so the first one to appear is the answer to the code request.
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorRecoveryController::kCodeSent});
  find->commitAction();
  auto* reset = AwaitTop<VelnorResetPasswordController>(*stack);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->accountName, "player_01");
  EXPECT_FALSE(reset->passValidateCode.empty());
  EXPECT_NE(reset->passValidateCode, "123456");  // the service's own code, not the text message's
  EXPECT_FALSE(stack->navigationBarHidden);
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");

  Reset(*reset, "Newer_77", "Newer_78");
  // The mismatch is reported without pumping: the two fields are compared on the page before a
  // request is made.
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorResetPasswordController::kMismatch);
  Reset(*reset, "Newer_77", "Newer_77");
  // The stack is login, recovery, reset at this point, so a finished reset goes back two screens
  // and not one.
  ASSERT_TRUE(PumpUntil([&] { return stack->topViewController() == login.get(); }));
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorResetPasswordController::kDone);
  EXPECT_TRUE(stack->isPresented());
  EXPECT_TRUE(LogsInWith("Newer_77"));
  // The old password has to fail too, otherwise the new one could merely have been added beside
  // it.
  EXPECT_FALSE(LogsInWith("Secret_88"));
}

// Over the alert login recovery is a stack of its own: the reset closes it whole.
TEST_F(Recovery, FromTheAlertLoginTheResetClosesTheWholeStack) {
  auto find = std::make_shared<VelnorFindController>();
  // Both fields are set before Show, which is when the account field takes over tempName.
  find->fromAlertLogin = true;
  find->tempName = "player_01";
  auto stack = Show(find);
  EXPECT_EQ(find->accountTF.text, "player_01");
  Fill(*find, find->valicodeTF);
  find->valicodeAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  find->commitAction();
  auto* reset = AwaitTop<VelnorResetPasswordController>(*stack);
  ASSERT_NE(reset, nullptr);
  // The recovery screen hands the flag on, and the reset needs it to choose between closing the
  // stack and going back within it.
  EXPECT_TRUE(reset->fromAlertLogin);
  Reset(*reset, "Newer_77", "Newer_77");
  ASSERT_TRUE(PumpUntil([&] { return !stack->isPresented(); }));
  // The event names the stack's root, although the reset screen was on top when it closed.
  EXPECT_EQ(m_presenter.events.back(), "dismiss VelnorFindController");
}

// The second recovery screen as the root of a presented stack (the login
// view's way): there is no screen two below the reset, so the stack closes.
TEST_F(Recovery, AResetFromAShallowStackDismissesIt) {
  // The stack holds only recovery and reset, so going back two screens, as after the full-screen
  // login, would lead below the root.
  auto find = std::make_shared<VelnorFindPasswordController>();
  find->isPresent = true;
  auto stack = Show(find);
  Fill(*find, find->valicationTF);
  find->getValicationAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  find->okAction();
  auto* reset = AwaitTop<VelnorResetPasswordController>(*stack);
  ASSERT_NE(reset, nullptr);
  // With the flag off, the closing seen below is due to the shallow stack alone.
  EXPECT_FALSE(reset->fromAlertLogin);
  Reset(*reset, "Newer_77", "Newer_77");
  ASSERT_TRUE(PumpUntil([&] { return !stack->isPresented(); }));
  EXPECT_TRUE(LogsInWith("Newer_77"));
}

TEST_F(Recovery, TheChecksStopBeforeAnyRequest) {
  struct SCase {
    const char* account;
    const char* phone;
    const char* code;  // null: asking for the code
    const char* text;
  };
  // Each row breaks one check. The fourth phone has eleven digits but starts with 120, the fifth
  // starts with 138 but has only ten digits, and the last row leaves out nothing but the code.
  const SCase cases[] = {
      {"player_01", "", nullptr, VelnorRecoveryController::kEmpty},
      {"", "13812345678", nullptr, VelnorRecoveryController::kEmpty},
      {"Player 01", "13812345678", nullptr, VelnorLoginInput::kBadAccount},
      {"player_01", "12012345678", nullptr, VelnorRecoveryController::kBadPhone},
      {"player_01", "1381234567", "123456", VelnorRecoveryController::kBadPhone},
      {"player_01", "13812345678", "", VelnorRecoveryController::kNoCode},
  };
  auto find = std::make_shared<VelnorFindController>();
  Show(find);
  for (const SCase& c : cases) {
    // Cleared so that the comparison below sees this row's alert and no earlier one.
    m_presenter.alerts.clear();
    find->accountTF.text = c.account;
    find->phoneTF.text = c.phone;
    // An empty string is still a non-null pointer, so the last row taps commit with no code
    // instead of asking for one.
    if (c.code) {
      find->valicodeTF.text = c.code;
      find->commitAction();
    } else {
      find->valicodeAction();
    }
    EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{c.text}) << c.account << " " << c.phone;
    EXPECT_FALSE(find->isLoadingShown());
  }
  auto reset = std::make_shared<VelnorResetPasswordController>();
  Show(reset);
  // Both fields hold the same word, so only the password rule can refuse it, not the mismatch
  // check.
  Reset(*reset, "short", "short");
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorLoginInput::kBadPassword);
  Settle();
  // Settle comes first to let a wrongly sent request reach the service. The counts cannot be
  // negative, so a sum of zero means that none of the three was sent.
  EXPECT_EQ(Sent("phonevalidatecodeforpass") + Sent("phonevalidate") + Sent("phonenewpassword"), 0u);
}

// Asking for a code checks first and closes the keyboard only when the check
// passes; the code check closes the keyboard first.
TEST_F(Recovery, ARefusedCodeRequestLeavesTheKeyboardUp) {
  auto find = std::make_shared<VelnorFindController>();
  auto findPassword = std::make_shared<VelnorFindPasswordController>();
  Show(find);
  Show(findPassword);
  // The table keeps raw pointers and lambdas that refer to the two locals above, which own the
  // screens for the whole test.
  const struct {
    const char* name;
    VelnorRecoveryController* screen;
    std::function<void()> tap;
    const char* phone;
    bool keyboardUp;
  } cases[] = {
      {"code refused", find.get(), [&] { find->valicodeAction(); }, "", true},
      {"code asked", find.get(), [&] { find->valicodeAction(); }, "13812345678", false},
      {"check refused", find.get(), [&] { find->commitAction(); }, "", false},
      {"second screen's code refused", findPassword.get(), [&] { findPassword->getValicationAction(); }, "", true},
      {"second screen's check refused", findPassword.get(), [&] { findPassword->okAction(); }, "", false},
  };
  // An empty phone is what makes a row a refusal; the one row with a full number passes the check
  // and so expects the keyboard down.
  for (const auto& c : cases) {
    c.screen->accountTF.text = "player_01";
    c.screen->phoneTF.text = c.phone;
    // The focus is set anew in each row, because an earlier row may have taken it away.
    c.screen->phoneTF.becomeFirstResponder();
    c.tap();
    EXPECT_EQ(c.screen->phoneTF.isFirstResponder, c.keyboardUp) << c.name;
    // Lets the reply to the accepted code request come in before the next row taps the same
    // screen.
    Settle();
  }
}

TEST_F(Recovery, ExpiredKeysAreFetchedAgain) {
  auto find = std::make_shared<VelnorFindController>();
  Show(find);
  Fill(*find, find->valicodeTF);
  m_server.ExpireKeys();
  find->valicodeAction();
  // One handshake was sent by SetUp, so the second is the one caused by the expired keys. Waiting
  // for isRequesting as well makes sure its reply has been taken in before the button is tapped
  // again.
  ASSERT_TRUE(PumpUntil([&] { return Sent("handshake") == 2 && !find->isRequesting; }));
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{"密钥已过期，请退出重新登陆"});
  // Fetching new keys does not repeat the failed request: the code goes out only on this second
  // tap, which adds the second alert.
  find->valicodeAction();
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.size() == 2; }));
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorRecoveryController::kCodeSent);
}

// On both recovery screens, the code request and the code check that meet
// expired keys send the handshake again under the loading box without text,
// input blocked until it answers.
TEST_F(Recovery, ExpiredKeysAreFetchedUnderALoadingBoxWithoutText) {
  // Both screens are shown and filled before the loop, since a tap that failed the input checks
  // would never meet the expired keys.
  auto find = std::make_shared<VelnorFindController>();
  auto findPassword = std::make_shared<VelnorFindPasswordController>();
  const struct {
    const char* name;
    VelnorRecoveryController* screen;
    std::function<void()> send;
  } cases[] = {
      {"find, code", find.get(), [&] { find->valicodeAction(); }},
      {"find, check", find.get(), [&] { find->commitAction(); }},
      {"find password, code", findPassword.get(), [&] { findPassword->getValicationAction(); }},
      {"find password, check", findPassword.get(), [&] { findPassword->okAction(); }},
  };
  Show(find);
  Show(findPassword);
  Fill(*find, find->valicodeTF);
  Fill(*findPassword, findPassword->valicationTF);
  for (const auto& c : cases) {
    // The count keeps growing from row to row, so each row compares with its own starting value.
    const size_t handshakes = Sent("handshake");
    m_server.ExpireKeys();
    // The new keys come a while after the request for them.
    m_server.Script("handshake", {0, "", 500});
    // The delayed reply leaves time for the checks below; a quick one could take the loading box
    // away before it is looked at.
    c.send();
    // This is true as soon as the service has received the handshake, while its answer is still
    // held back.
    ASSERT_TRUE(PumpUntil([&] { return Sent("handshake") == handshakes + 1; })) << c.name;
    EXPECT_TRUE(c.screen->isLoadingShown()) << c.name;
    EXPECT_EQ(c.screen->loadingText(), "") << c.name;
    EXPECT_FALSE(c.screen->userInteractionEnabled) << c.name;
    // Once the request is over the box must be gone and the new keys stored, which also leaves the
    // screen ready for the next row.
    ASSERT_TRUE(PumpUntil([&] { return !c.screen->isRequesting; })) << c.name;
    EXPECT_FALSE(c.screen->isLoadingShown()) << c.name;
    EXPECT_TRUE(VelnorUtil::hasHandshakeKeys()) << c.name;
  }
}

TEST_F(Recovery, AWrongCodeShowsTheServiceAnswer) {
  auto find = std::make_shared<VelnorFindController>();
  Show(find);
  Fill(*find, find->valicodeTF);
  // Replaces the right code that Fill typed; account and phone stay valid, so the page's checks
  // pass and the service decides.
  find->valicodeTF.text = "654321";
  find->commitAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  // The status is shown as the alert's text.
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{"402"});
  // A single screen on the stack means that no reset screen was pushed.
  EXPECT_EQ(find->navigationController()->viewControllers().size(), 1u);
  EXPECT_EQ(find->valicodeTF.text, "654321");
}

// The code button of the second recovery screen counts 60 to 0 seconds,
// disabled meanwhile; the first screen's stays usable.
TEST_F(Recovery, TheCodeButtonCountsDownFromSixty) {
  auto find = std::make_shared<VelnorFindPasswordController>();
  Show(find);
  EXPECT_EQ(find->getValicationTitle(), "获取验证码");
  Fill(*find, find->valicationTF);
  find->getValicationAction();
  // The countdown starts only once the reply is in, so the disabled button is awaited rather than
  // read right after the tap.
  ASSERT_TRUE(PumpUntil([&] { return !find->getValicationEnabled(); }));
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorRecoveryController::kCodeSent});
  EXPECT_EQ(find->getValicationTitle(), "60秒后重新获取验证码");
  // Sixty steps of one second run the title from 59 down to 0, and at 0 the button is still
  // disabled. Only the next second, the sixty-first, brings back the plain title and enables it.
  for (int left = 59; left >= 0; --left) {
    Advance(1.0);
    ASSERT_EQ(find->getValicationTitle(), std::to_string(left) + "秒后重新获取验证码");
    ASSERT_FALSE(find->getValicationEnabled());
  }
  find->getValicationAction();  // the button is disabled: nothing is sent
  Advance(1.0);
  EXPECT_EQ(find->getValicationTitle(), "获取验证码");
  EXPECT_TRUE(find->getValicationEnabled());
  Settle();
  // One request in all: the tap while the title stood at 0 had no effect.
  EXPECT_EQ(Sent("phonevalidatecodeforpass"), 1u);
}

TEST_F(Recovery, TheAccountTabListsTheAccountsUsedHereNewestFirst) {
  // Nothing has been saved yet, so the tab can be chosen but has no rows.
  auto empty = std::make_shared<VelnorFindController>();
  Show(empty);
  empty->forgetAction();
  EXPECT_TRUE(empty->accountTabSelected());
  EXPECT_EQ(empty->numberOfRows(), 0);

  // The older account is saved first, so the expected rows are not in the order of saving.
  SaveAccount("older_01", 1600000000, false);
  SaveAccount("newer_01", 1700000000, false);
  auto find = std::make_shared<VelnorFindController>();
  Show(find);
  const SVelnorColor white{1, 1, 1, 1};
  const SVelnorColor black{0, 0, 0, 1};
  // The phone tab is the one chosen at first. The chosen tab has the "yes" image and a white
  // title, the other one the "no" image and a black title.
  EXPECT_EQ(find->phoneTabImage(), "VelnorSdkRes.bundle/velnorSDK_find_phone_yes");
  EXPECT_EQ(find->phoneTabTitleColor(), white);
  EXPECT_EQ(find->accountTabTitleColor(), black);
  find->accountAction();
  EXPECT_EQ(find->phoneTabImage(), "VelnorSdkRes.bundle/velnorSDK_find_phone_no");
  EXPECT_EQ(find->accountTabImage(), "VelnorSdkRes.bundle/velnorSDK_find_account_yes");
  EXPECT_EQ(find->phoneTabTitleColor(), black);
  EXPECT_EQ(find->accountTabTitleColor(), white);
  ASSERT_EQ(find->numberOfRows(), 2);
  EXPECT_EQ(find->rowTitle(0), "账号：newer_01");
  // The saved time counts seconds since 1970 and is shown in UTC: 1700000000 gives 2023-11-14
  // 22:13:20.
  EXPECT_EQ(find->rowSubtitle(0), "最近登录时间：2023-11-14 22:13:20 +0000");
  EXPECT_EQ(find->rowTitle(1), "账号：older_01");
  find->phoneAction();
  EXPECT_TRUE(find->tableHidden);
}

TEST_F(Recovery, ThePasswordChangeChecksBothPasswordsFirst) {
  // The change screen has no account field, so the name has to be stored beforehand.
  VelnorUtil::saveCurrentAccountName("player_01");
  auto change = std::make_shared<VelnorChangePasswordController>();
  Show(change);
  const std::string rule = VelnorLoginInput::kBadPassword;
  // Each try has one bad password only: first the old one is too short while the new one is good,
  // then the old one is right and the new one contains a space. The alert's opening words tell
  // which of them was refused.
  change->oldPasswordTF.text = "Secr8";  // five characters
  change->mynewPasswordTF.text = "Better_99";
  change->changePasswordAction();
  change->oldPasswordTF.text = "Secret_88";
  change->mynewPasswordTF.text = "bad pass";
  change->changePasswordAction();
  EXPECT_EQ(m_presenter.alertTexts(),
            (std::vector<std::string>{"请输入正确的旧密码," + rule, "请输入正确的新密码," + rule}));
  Settle();
  EXPECT_EQ(Sent("phonerevisepass"), 0u);

  // The service wants the token of a login.
  ASSERT_TRUE(LogsInWith("Secret_88"));
  m_presenter.alerts.clear();
  change->mynewPasswordTF.text = "Better_99";
  change->changePasswordAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorChangePasswordController::kDone});
  EXPECT_TRUE(change->navigationController()->isPresented());  // it stays
  EXPECT_TRUE(LogsInWith("Better_99"));
}

TEST_F(Recovery, ShowPasswordFlipsTheTickAndTheFieldsSecrecy) {
  // Passwords are readable at first: one tap turns secrecy on for both fields and changes the
  // image, and the next tap turns it off again.
  auto change = std::make_shared<VelnorChangePasswordController>();
  EXPECT_EQ(change->showPasswordImage(), "VelnorSdkRes.bundle/velnorSDK_gou_s");
  change->showPasswordAction();
  EXPECT_FALSE(change->showPassword);
  EXPECT_EQ(change->showPasswordImage(), "VelnorSdkRes.bundle/velnorSDK_gou");
  EXPECT_TRUE(change->oldPasswordTF.secureTextEntry);
  EXPECT_TRUE(change->mynewPasswordTF.secureTextEntry);
  change->showPasswordAction();
  EXPECT_FALSE(change->oldPasswordTF.secureTextEntry);
}

// The image names come from static functions, so no fixture, screen or service is needed.
TEST(RecoveryImages, EachScreenNamesItsImagesInTheBundle) {
  const struct {
    std::string image;
    const char* name;
  } cases[] = {
      {VelnorFindController::backImage(), "velnorSDK_login_back"},
      {VelnorFindController::barImage(), "velnorSDK_find_bar"},
      {VelnorFindController::lineImage(), "velnorSDK_regist_line"},
      {VelnorFindController::valicodeButtonImage(), "velnorSDK_find_code_tfbg"},
      {VelnorFindController::textFieldImage(), "velnorSDK_find_tfbg"},
      {VelnorFindController::valicodeImage(), "velnorSDK_find_code_button"},
      {VelnorFindController::commitImage(), "velnorSDK_find_commit"},
      {VelnorFindPasswordController::okButtonImage(), "velnorSDK_button_bg_blue2"},
      {VelnorResetPasswordController::okButtonImage(), "velnorSDK_button_bg_blue2"},
      {VelnorChangePasswordController::changePasswordButtonImage(), "velnorSDK_button_bg_blue2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.image, std::string("VelnorSdkRes.bundle/") + c.name);
}

}  // namespace
