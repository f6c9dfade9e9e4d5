// The quick registration against the local kit service: the proposed
// account, register, the login 5 s later, the binding question and pop-up,
// and the hand-back to the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "account_kit/VelnorValidateUtil.h"
#include "account_kit/screens/VelnorAlertLoginController.h"
#include "account_kit/screens/VelnorBindingController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorRandomAccount.h"
#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// Follows a quick registration from the proposed account to the moment the game gets its login.
// The fixture's environment fixes the drawn number and the random bytes, so name and password are
// known beforehand. The screen is opened in one of two ways, pushed on the full-screen login or in
// a second stack over the alert login, and these differ in what has to close at the end. Replies
// arrive by pumping and the five-second delay passes only through Advance, so a test first waits
// for the registration and then moves the clock. The recorded events show the order of dismissals
// and hand-back.
constexpr char kProposed[] = "vn00000007";  // the fixed device draws 7
constexpr char kProposedPassword[] = "abcdefghij";  // its bytes are 0, 1, 2, …

TEST_F(KitFixture, TheProposedAccountIsVnAndEightDigitsWithAPasswordOfItsOwn) {
  // Eight digits are a minimum width: 7 is padded to 00000007, while 100000000 keeps its nine
  // digits and is not cut.
  const struct {
    int draw;
    const char* account;
  } cases[] = {{0, "vn00000000"}, {7, "vn00000007"}, {4321, "vn00004321"}, {99999999, "vn99999999"},
               {100000000, "vn100000000"}};
  for (const auto& c : cases) {
    m_environment->draw = c.draw;
    const SVelnorRandomAccount proposed = SVelnorRandomAccount::make();
    EXPECT_EQ(proposed.account, c.account);
    EXPECT_EQ(proposed.password, kProposedPassword);
  }
  // Bytes that would favour some characters are skipped: 248 to 255, then 0, 1, …
  m_environment->byteSeed = 250;
  // From 250 on, the six bytes up to 255 are passed over, so the ten characters again come from
  // bytes 0 to 9 and match the proposed password.
  const std::string password = SVelnorRandomAccount::make().password;
  EXPECT_EQ(password, "abcdefghij");
  // These seeds start elsewhere and stay below 248, so nothing is skipped; only the length and the
  // password rule are checked, not the exact text.
  for (int seed : {61, 200}) {
    m_environment->byteSeed = seed;
    const std::string drawn = SVelnorRandomAccount::make().password;
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_TRUE(VelnorValidateUtil::validatePassword(drawn)) << drawn;
  }
}

class Regist2 : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Handshake();
  }

  // The full-screen login's 注册: the quick registration pushed on its stack.
  VelnorRegist2Controller* OpenFromLogin() {
    auto login = std::make_shared<VelnorLogin2Controller>();
    login->isAutoClose = true;
    m_stack = Show(login);
    login->registerAction();
    // The cast gives null if another screen ended up on top, which the tests assert on.
    return dynamic_cast<VelnorRegist2Controller*>(m_stack->topViewController());
  }

  // The alert login's 注册: the quick registration in a stack of its own.
  VelnorRegist2Controller* OpenFromAlertLogin() {
    auto alert = std::make_shared<VelnorAlertLoginController>();
    alert->isAutoClose = true;
    m_stack = Show(alert, VelnorNavigationController::kPopup);
    alert->registAction();
    // The alert login's stack comes first and the registration's second, so the size is checked
    // before index 1 is read.
    if (VelnorNavigationController::presented().size() != 2) return nullptr;
    return dynamic_cast<VelnorRegist2Controller*>(VelnorNavigationController::presented()[1]->topViewController());
  }

  // Registers the proposed account and lets the login go out 5 s later,
  // up to the binding question.
  void RegisterAndLogIn(VelnorRegist2Controller& regist) {
    regist.goGameAction();
    EXPECT_EQ(regist.loadingText(), VelnorRegist2Controller::kRegistering);
    EXPECT_FALSE(regist.goGameButtonEnabled);
    // The changed loading text shows that the registration was accepted and the delay has begun;
    // moving the clock before that would not count towards the five seconds.
    ASSERT_TRUE(PumpUntil([&] { return regist.loadingText() == VelnorRegist2Controller::kLoggingIn; }));
    Advance(5.0);
    ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  }

  // The events from the given index on.
  std::vector<std::string> EventsSince(size_t from) const {
    // The index is a size of the same list noted earlier, so it never lies past the end, and an
    // empty result means that nothing has happened since.
    return {m_presenter.events.begin() + static_cast<long>(from), m_presenter.events.end()};
  }

  std::shared_ptr<VelnorNavigationController> m_stack;
};

TEST_F(Regist2, RegistersLogsInFiveSecondsLaterAndAsksAboutBinding) {
  VelnorRegist2Controller* regist = OpenFromLogin();
  ASSERT_NE(regist, nullptr);
  EXPECT_EQ(regist->nameTF.text, kProposed);
  EXPECT_EQ(regist->passwordTF.text, kProposedPassword);
  EXPECT_TRUE(m_stack->navigationBarHidden);

  // The steps of RegisterAndLogIn are written out here, because the state between registration and
  // login is what gets checked.
  regist->goGameAction();
  ASSERT_TRUE(PumpUntil([&] { return regist->loadingText() == VelnorRegist2Controller::kLoggingIn; }));
  EXPECT_TRUE(m_server.HasAccount(kProposed));
  // Stored once the service accepted it: the account, its password (encrypted)
  // and an auto-login entry.
  EXPECT_EQ(VelnorUtil::getLoginAccount(), kProposed);
  EXPECT_EQ(VelnorUtil::getPassword(), kProposedPassword);
  ASSERT_EQ(VelnorUtil::getAllAccount().size(), 1u);
  const SVelnorAccount entry = VelnorUtil::getAllAccount()[0];
  EXPECT_EQ(entry.name, kProposed);
  // The list entry must not hold the password in plain text; the next line shows that it can still
  // be decrypted.
  EXPECT_NE(entry.password, kProposedPassword);
  EXPECT_EQ(VelnorUtil::decryptPassword(entry.password), kProposedPassword);
  EXPECT_TRUE(entry.isAutoLogin);

  // The delay is bracketed: at 4.9 s nothing may have gone out, even after Settle, and the further
  // 0.1 s makes up the full five.
  Advance(4.9);
  Settle();
  EXPECT_EQ(Sent("login"), 0u);
  Advance(0.1);
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(Sent("login"), 1u);
  EXPECT_EQ(m_presenter.alerts[0].title, VelnorRegist2Controller::kBindQuestion);
  EXPECT_EQ(m_presenter.alerts[0].buttons, (std::vector<std::string>{"取消", "绑定"}));
  // The login has succeeded by now, but the game hears of it only once the binding question is
  // answered.
  EXPECT_TRUE(m_game.logins.empty());
  EXPECT_EQ(regist->token, m_server.TokenOf(kProposed));

  const size_t before = m_presenter.events.size();
  m_presenter.alerts[0].answer(0);  // 取消
  // The screens close before the game is called. The event names the login because it is the root
  // of the stack the registration was pushed on.
  EXPECT_EQ(EventsSince(before), (std::vector<std::string>{"dismiss VelnorLogin2Controller", "LoginBack"}));
  ASSERT_EQ(m_game.logins.size(), 1u);
  EXPECT_TRUE(m_game.logins[0].success);
  EXPECT_EQ(m_game.logins[0].accountName, kProposed);
  EXPECT_EQ(m_game.logins[0].token, m_server.TokenOf(kProposed));
  EXPECT_EQ(m_game.logins[0].from, regist);
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
}

TEST_F(Regist2, AFinishedBindingFromTheAlertLoginClosesEverythingThenReportsOnce) {
  VelnorRegist2Controller* regist = OpenFromAlertLogin();
  ASSERT_NE(regist, nullptr);
  VelnorUtil::saveLoginAccount("someone_else");  // the registration makes the new account the last one
  RegisterAndLogIn(*regist);
  m_presenter.alerts[0].answer(1);  // 绑定
  // Choosing to bind covers the registration screen and presents the card as a pop-up stack of its
  // own, so three stacks are open now.
  EXPECT_FALSE(regist->coverHidden);
  EXPECT_TRUE(regist->isShowingBinding);
  VelnorBindingController* card = regist->binding();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(m_presenter.events.back(), "present VelnorBindingController");
  EXPECT_EQ(VelnorNavigationController::presented().back()->style(), VelnorNavigationController::kPopup);

  card->phoneTF.text = "13900001111";
  card->bindingAction();
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorBinding::kNoCode);
  card->valicodeAction();
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.back().message == VelnorBinding::kCodeSent; }));
  card->valicodeTF.text = "123456";
  // Noted after the code has been sent, so the comparison covers only what the binding sets off.
  const size_t before = m_presenter.events.size();
  card->bindingAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  // The card closes first, then the alert login, then the registration that lay above it, and the
  // game is called last, when nothing is presented any more.
  EXPECT_EQ(EventsSince(before),
            (std::vector<std::string>{"dismiss VelnorBindingController", "dismiss VelnorAlertLoginController",
                                      "dismiss VelnorRegist2Controller", "LoginBack"}));
  // The success text goes through the presenter's loading display and not through an alert, so no
  // tap is needed before the screens close.
  EXPECT_EQ(m_presenter.loadings, std::vector<std::string>{VelnorBinding::kPhoneBound});
  EXPECT_EQ(m_server.PhoneOf(kProposed), "13900001111");
  EXPECT_EQ(VelnorUtil::getAccountBindingPhone(), "13900001111");
  EXPECT_TRUE(regist->coverHidden);
  EXPECT_FALSE(regist->isShowingBinding);
  // Both requests named the account that had just logged in.
  for (const kittest::SKitRequest& request : m_server.Requests()) {
    // This tests for a prefix: "phonebin" is what the paths phonebingdingvalidate and
    // phonebindingphone have in common before their spellings part.
    if (request.path.rfind("phonebin", 0) == 0) {
      EXPECT_NE(request.target.find("name=vn00000007&"), std::string::npos) << request.path;
    }
  }
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
  EXPECT_EQ(m_game.logins.size(), 1u);
}

TEST_F(Regist2, AClosedBindingStillHandsTheLoginBackOnce) {
  VelnorRegist2Controller* regist = OpenFromLogin();
  ASSERT_NE(regist, nullptr);
  RegisterAndLogIn(*regist);
  m_presenter.alerts[0].answer(1);
  VelnorBindingController* card = regist->binding();
  ASSERT_NE(card, nullptr);
  card->closeAction();
  // The second close must do nothing, as the single login below shows.
  card->closeAction();
  EXPECT_EQ(m_game.logins.size(), 1u);
  EXPECT_EQ(m_presenter.events.back(), "LoginBack");
  EXPECT_EQ(Sent("phonebindingphone"), 0u);
}

TEST_F(Regist2, ARefusedRegistrationStoresNothingAndLogsNothingIn) {
  // The draw of 1 proposes vn00000001, which the next line has already registered, so the service
  // refuses it.
  m_environment->draw = 1;
  m_server.AddAccount("vn00000001", "Taken_123");
  VelnorRegist2Controller* regist = OpenFromLogin();
  ASSERT_NE(regist, nullptr);
  regist->goGameAction();
  ASSERT_TRUE(PumpUntil([&] { return regist->isInfoShown(); }));
  EXPECT_EQ(regist->infoText(), "401");  // the service's status
  EXPECT_TRUE(regist->goGameButtonEnabled);
  EXPECT_FALSE(regist->isLoadingShown());
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "");
  EXPECT_TRUE(VelnorUtil::getAllAccount().empty());
  // Six seconds go past the five-second mark, so a login scheduled in spite of the refusal would
  // have been sent by now.
  Advance(6);
  Settle();
  EXPECT_EQ(Sent("login"), 0u);

  // A changed password is checked before anything is sent.
  const size_t sent = Sent("phoneregist");
  // This empties the proposed password and puts the cursor in its field, so the next goGameAction
  // stops at the check for empty input.
  regist->modifyAction();
  EXPECT_TRUE(regist->randomLabelHidden);
  EXPECT_TRUE(regist->passwordTF.isFirstResponder);
  regist->goGameAction();
  EXPECT_EQ(m_presenter.alerts.back().message, "账号或密码不能为空");
  Settle();
  EXPECT_EQ(Sent("phoneregist"), sent);
}

// Expired keys: the failure's text, then the handshake under the loading box
// without text and 进入游戏 off; its reply gives the screen back.
TEST_F(Regist2, ExpiredKeysFetchNewOnesAndGiveTheScreenBack) {
  VelnorRegist2Controller* regist = OpenFromLogin();
  ASSERT_NE(regist, nullptr);
  m_server.ExpireKeys();
  regist->goGameAction();
  // SetUp sent the first handshake; the second is the answer to the expired keys.
  ASSERT_TRUE(PumpUntil([&] { return Sent("handshake") == 2; }));
  EXPECT_NE(regist->infoText().find("请退出重新登陆"), std::string::npos) << regist->infoText();
  EXPECT_TRUE(regist->isLoadingShown());
  EXPECT_EQ(regist->loadingText(), "");
  EXPECT_FALSE(regist->goGameButtonEnabled);
  ASSERT_TRUE(PumpUntil([&] { return !regist->isLoadingShown(); }));
  EXPECT_TRUE(regist->goGameButtonEnabled);
  EXPECT_TRUE(regist->userInteractionEnabled);
  EXPECT_FALSE(regist->isRequesting);
  // Going back works again once the request is over, and leaves only the login on the stack.
  regist->backAction();
  EXPECT_EQ(m_stack->viewControllers().size(), 1u);
}

TEST_F(Regist2, BackPopsFromTheLoginAndDismissesFromTheAlertLogin) {
  VelnorRegist2Controller* pushed = OpenFromLogin();
  ASSERT_NE(pushed, nullptr);
  // The change-account button leads back to the login as well, by popping the pushed screen.
  pushed->changeAccountAction();
  EXPECT_EQ(m_stack->viewControllers().size(), 1u);
  // The first stack has to go before the alert login opens, because OpenFromAlertLogin expects
  // exactly two presented stacks.
  m_stack->dismissViewControllerAnimated(false);

  VelnorRegist2Controller* over = OpenFromAlertLogin();
  ASSERT_NE(over, nullptr);
  over->backAction();
  EXPECT_EQ(VelnorNavigationController::presented().size(), 1u);  // the card stays
  // Leaving without having registered reports no login to the game.
  EXPECT_TRUE(m_game.logins.empty());
}

}  // namespace
