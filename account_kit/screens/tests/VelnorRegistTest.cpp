// The three-page registration against the local kit service (text-message
// code "123456").
#include <gtest/gtest.h>

#include <algorithm>

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorLoginController.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorRegistController.h"
#include "account_kit/screens/VelnorWebController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// Drives one registration screen through its three pages by filling its fields and calling its
// actions directly. SetUp runs the handshake and then shows a new controller, so a test starts
// with m_regist on top of m_stack. Replies arrive while a test pumps, so it waits for a visible
// effect, and Advance moves the timed parts: the code button's countdown and the delayed login.
// Results are read from the screen itself, the presenter's recorded alerts and events, the
// requests the service received and the account data kept through VelnorUtil.
class Regist : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // This is the first handshake the service counts, which is why the expired-keys test waits for
    // a count of two.
    Handshake();
    SVelnorRegistration args;
    args.isAutoClose = true;
    m_regist = std::make_shared<VelnorRegistController>(args);
    m_stack = Show(m_regist);
  }

  // The fixture shares ownership, so the screen outlives its stack's closing and a test can still
  // read it or compare its address afterwards.
  std::shared_ptr<VelnorRegistController> m_regist;
  std::shared_ptr<VelnorNavigationController> m_stack;
};

// Each page has a tick of its own, on at first. One press takes it off and disables that page's
// button, a second press puts it back.
TEST_F(Regist, TheAgreementTickEnablesOnlyItsPagesButton) {
  EXPECT_EQ(m_regist->accountTF.text, "vn00000007");
  EXPECT_EQ(m_regist->passwordTF.text, "abcdefghij");
  EXPECT_FALSE(m_regist->passwordTF.secureTextEntry);  // shown in clear at first
  // The actions stand in page order, so one index serves this table, read[] and registerEnabled[].
  void (VelnorRegistController::*const reads[])() = {&VelnorRegistController::read1Action,
                                                      &VelnorRegistController::read2Action,
                                                      &VelnorRegistController::read3Action};
  for (int page = 0; page < 3; ++page) {
    (m_regist.get()->*reads[page])();
    // All three buttons are checked after a press: for page 1, buttons 0 and 2 must stay enabled
    // while 1 is not.
    for (int other = 0; other < 3; ++other)
      EXPECT_EQ(m_regist->registerEnabled[other], other != page) << page << " " << other;
    EXPECT_EQ(VelnorRegistController::tickImage(m_regist->read[page]), "VelnorSdkRes.bundle/velnorSDK_gou");
    (m_regist.get()->*reads[page])();
    // The second press also restores the state the next round counts on, with every button
    // enabled.
    EXPECT_TRUE(m_regist->registerEnabled[page]);
  }
  // Each show-password tick hides its own page's password only.
  const struct {
    void (VelnorRegistController::*action)();
    VelnorTextField VelnorRegistController::*field;
  } shows[] = {{&VelnorRegistController::showPassword1Action, &VelnorRegistController::passwordTF},
               {&VelnorRegistController::showPassword2Action, &VelnorRegistController::passwordTF24},
               {&VelnorRegistController::showPassword3Action, &VelnorRegistController::passwordTF32}};
  // A round presses the same tick twice, so the next one again starts with three passwords in
  // clear. The inner comparison is of row addresses and is therefore true for the pressed row
  // alone.
  for (const auto& shown : shows) {
    (m_regist.get()->*shown.action)();
    for (const auto& other : shows)
      EXPECT_EQ((m_regist.get()->*other.field).secureTextEntry, &other == &shown);
    (m_regist.get()->*shown.action)();
  }
}

// The agreement is a web page pushed on the registration's stack with no
// delegate: its back returns to the registration and tells the game nothing.
TEST_F(Regist, TheAgreementOpensOnTheRegistrationsStack) {
  // The config is one shared object, so the address is put back for the tests that follow. That
  // can be done straight after readAction, because the opened page keeps its own url, and it comes
  // before an assertion could leave the test.
  std::string& site = VelnorSdkConfig::defaultSdkConfig().mobileWebUrl;
  const std::string kept = site;
  site = "https://m.publisher.test/";
  m_regist->readAction();
  site = kept;
  auto* page = dynamic_cast<VelnorWebController*>(m_stack->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->url, "https://m.publisher.test/protocol.html");
  EXPECT_EQ(page->delegate, nullptr);
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"https://m.publisher.test/protocol.html"});
  page->backAction();
  EXPECT_EQ(m_stack->topViewController(), m_regist.get());
  EXPECT_EQ(std::count(m_presenter.events.begin(), m_presenter.events.end(), "OpenUrlFinish"), 0);
}

// An agreement page that does not load tells the player why, in an alert
// with "确定".
TEST_F(Regist, AnAgreementThatDoesNotLoadSaysWhy) {
  // The address opened is the site followed by "protocol.html". With an empty site only the bare
  // file name is left, which is refused as an address although the presenter would have opened it.
  const struct {
    const char* site;
    bool opens;
    const char* alert;  // null: none
  } cases[] = {
      {"https://m.publisher.test/", true, nullptr},
      {"", true, VelnorWebView::kRefusedAddress},  // no site configured: "protocol.html"
      {"https://m.publisher.test/", false, VelnorWebView::kNotOpened},
  };
  std::string& site = VelnorSdkConfig::defaultSdkConfig().mobileWebUrl;
  const std::string kept = site;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    // Alerts pile up in the presenter, so they are cleared for the count of one below to belong to
    // this case.
    m_presenter.alerts.clear();
    m_presenter.openSucceeds = c.opens;
    site = c.site;
    m_regist->readAction();
    auto* page = dynamic_cast<VelnorWebController*>(m_stack->topViewController());
    ASSERT_NE(page, nullptr);
    if (!c.alert) {
      EXPECT_TRUE(m_presenter.alerts.empty());
    } else {
      ASSERT_EQ(m_presenter.alerts.size(), 1u);
      EXPECT_EQ(m_presenter.alerts[0].title, "");
      EXPECT_EQ(m_presenter.alerts[0].message, c.alert);
      EXPECT_EQ(m_presenter.alerts[0].buttons, std::vector<std::string>{"确定"});
    }
    // Going back puts the registration on top again, ready for the next case to push its own page.
    page->backAction();
  }
  site = kept;
}

// checkPage returns the text of the first check that fails, or an empty string when the page may
// be sent. Rows with two faults pin the order: on page 1 the phone "123" with no code gives
// kEmptyCode, so missing fields are reported before a malformed phone.
TEST_F(Regist, EachPageChecksItsOwnFieldsInOrder) {
  const struct {
    // Page 0 registers by account, 1 by phone and 2 by email. There is no page 3, and for that
    // number nothing is checked, so the result is empty.
    int page;
    const char *account, *password, *phone, *code, *email;
    const char* alert;
  } cases[] = {
      {0, "", "Secret_88", "", "", "", VelnorLoginInput::kEmpty},
      {0, "ab", "Secret_88", "", "", "", VelnorLoginInput::kBadAccount},
      {0, "new_player", "abc", "", "", "", VelnorLoginInput::kBadPassword},
      {0, "new_player", "Secret_88", "", "", "", ""},
      {1, "", "Secret_88", "123", "", "", VelnorRegistController::kEmptyCode},
      {1, "", "", "13900001111", "123456", "", VelnorRegistController::kEmptyCode},
      {1, "", "Secret_88", "123", "123456", "", VelnorRegistController::kBadPhone},
      {1, "", "abc", "13900001111", "123456", "", VelnorLoginInput::kBadPassword},
      {1, "", "Secret_88", "13900001111", "123456", "", ""},
      {2, "", "", "", "", "new@mail.test", VelnorLoginInput::kEmpty},
      {2, "", "Secret_88", "", "", "not-a-mail", VelnorRegistController::kBadEmail},
      {2, "", "abc", "", "", "new@mail.test", VelnorLoginInput::kBadPassword},
      {2, "", "Secret_88", "", "", "new@mail.test", ""},
      {3, "", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    // Every row gets a new screen that is never shown, so no field carries over from the row
    // before.
    VelnorRegistController screen;
    screen.segment = c.page;
    screen.accountTF.text = c.account;
    // One column fills the password of all three pages, since a page reads its own field.
    screen.passwordTF.text = screen.passwordTF24.text = screen.passwordTF32.text = c.password;
    screen.phoneTF21.text = c.phone;
    screen.codeTF23.text = c.code;
    screen.emailTF31.text = c.email;
    EXPECT_EQ(screen.checkPage(), c.alert) << c.page << " " << c.account << c.phone << c.email;
  }
}

// A malformed number is answered with an alert and leaves the button usable. Only a request that
// really goes out starts the wait.
TEST_F(Regist, TheCodeButtonCountsDownFromSixtyAndStaysDisabled) {
  m_regist->phoneTF21.text = "123";
  m_regist->phoneCodeAction();
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorRegistController::kBadPhone);
  EXPECT_TRUE(m_regist->codeButtonEnabled());

  m_regist->phoneTF21.text = "13900001111";
  m_regist->phoneCodeAction();
  // The button goes off at the press, before the service has answered, so a second press cannot
  // ask for another code meanwhile.
  EXPECT_FALSE(m_regist->codeButtonEnabled());
  // The alert for the bad phone is still in the list, so back() has something to read before the
  // reply comes.
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.back().message == VelnorRegistController::kCodeSent; }));
  EXPECT_EQ(m_regist->codeButtonTitle(), "60秒后重新获取验证码");
  // The title begins at 60 and loses one each second. The button is still off at 0, so it takes 60
  // steps here and one more below, 61 seconds in all, to come back.
  for (int left = 59; left >= 0; --left) {
    Advance(1.0);
    ASSERT_EQ(m_regist->codeButtonTitle(), std::to_string(left) + "秒后重新获取验证码");
    ASSERT_FALSE(m_regist->codeButtonEnabled());
  }
  Advance(1.0);
  EXPECT_EQ(m_regist->codeButtonTitle(), "获取验证码");
  EXPECT_TRUE(m_regist->codeButtonEnabled());
  // Further time must change nothing, which shows that the countdown has ended instead of running
  // below zero.
  Advance(5.0);
  EXPECT_EQ(m_regist->codeButtonTitle(), "获取验证码");
}

// The phone number serves as the account name throughout: it is what gets stored, and what the
// login five seconds later is made with.
TEST_F(Regist, APhoneRegistrationCarriesTheCodeThenLogsInFiveSecondsLater) {
  m_regist->segmentAction(1);
  m_regist->phoneTF21.text = "13900001111";
  m_regist->codeTF23.text = "123456";
  m_regist->passwordTF24.text = "Phone_777";
  m_regist->registAction();
  EXPECT_TRUE(m_regist->isRequesting);
  EXPECT_FALSE(m_regist->segmentEnabled);
  m_regist->backAction();  // ignored while the request runs
  EXPECT_TRUE(m_stack->isPresented());
  // This text appears once the registration has been accepted, while the login itself is still
  // waiting for its delay.
  ASSERT_TRUE(PumpUntil([&] { return m_regist->loadingText() == VelnorRegistController::kLoggingIn; }));
  bool carried = false;
  // Path and code must match in the same request; a code sent by some other call would not count.
  for (const kittest::SKitRequest& request : m_server.Requests())
    carried |= request.path == "phoneregist" && request.target.find("phonevalidate=123456") != std::string::npos;
  EXPECT_TRUE(carried);
  EXPECT_EQ(m_server.PhoneOf("13900001111"), "13900001111");
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "13900001111");
  EXPECT_EQ(VelnorUtil::getPassword(), "Phone_777");
  ASSERT_EQ(VelnorUtil::getAllAccount().size(), 1u);
  EXPECT_TRUE(VelnorUtil::getAllAccount()[0].isSavePassword);

  // 4.9 seconds fall just short of the delay. Settle gives a login sent too early the chance to
  // reach the service, so that the zero means something. The next 0.1 completes the five seconds.
  Advance(4.9);
  Settle();
  EXPECT_EQ(Sent("login"), 0u);
  Advance(0.1);
  ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  EXPECT_EQ(m_game.logins[0].accountName, "13900001111");
  EXPECT_EQ(m_game.logins[0].token, m_server.TokenOf("13900001111"));
  EXPECT_EQ(m_game.logins[0].from, m_regist.get());
  EXPECT_FALSE(m_stack->isPresented());  // closed before the game heard of it
  // LoginBack is the last event, so the closing of the stack was recorded before it.
  EXPECT_EQ(m_presenter.events.back(), "LoginBack");
}

// The name and password are stored as the registration goes out; a refused
// one gets no saved entry and no login.
TEST_F(Regist, ARefusedRegistrationKeepsOnlyWhatWasSent) {
  // With another name stored first, finding "player_01" afterwards proves that this registration
  // wrote it.
  VelnorUtil::saveLoginAccount("earlier_1");
  m_regist->accountTF.text = "player_01";  // taken
  m_regist->passwordTF.text = "Secret_99";
  m_regist->registAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(m_presenter.alerts.back().message, "401");
  EXPECT_FALSE(m_regist->isRequesting);
  EXPECT_TRUE(m_regist->registerEnabled[0]);
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");
  EXPECT_TRUE(VelnorUtil::getAllAccount().empty());
  // Six seconds go past the five after which an accepted registration would have logged in.
  Advance(6);
  Settle();
  EXPECT_EQ(Sent("login"), 0u);
  m_regist->backAction();
  EXPECT_FALSE(m_stack->isPresented());
}

// The keys expire after SetUp's handshake, so the registration makes the screen fetch new ones. It
// stays locked until they arrive and then unlocks for another try.
TEST_F(Regist, ExpiredKeysFetchNewOnesAndGiveTheScreenBack) {
  m_server.ExpireKeys();
  m_regist->accountTF.text = "player_77";
  m_regist->passwordTF.text = "Secret_99";
  m_regist->registAction();
  // One handshake came from SetUp, the other from this registration.
  ASSERT_TRUE(PumpUntil([&] { return Sent("handshake") == 2; }));
  EXPECT_TRUE(m_regist->isRequesting);
  EXPECT_FALSE(m_regist->registerEnabled[0]);
  EXPECT_FALSE(m_regist->segmentEnabled);
  m_regist->backAction();  // ignored while the handshake runs
  EXPECT_TRUE(m_stack->isPresented());
  ASSERT_TRUE(PumpUntil([&] { return !m_regist->isRequesting; }));
  EXPECT_TRUE(m_regist->userInteractionEnabled);
  EXPECT_TRUE(m_regist->registerEnabled[0]);
  EXPECT_TRUE(m_regist->segmentEnabled);
  m_regist->backAction();
  EXPECT_FALSE(m_stack->isPresented());
}

TEST_F(Regist, PushedFromTheLoginItPopsBack) {
  auto login = std::make_shared<VelnorLoginController>();
  // This is a second stack beside the fixture's own, with the login at its root.
  auto stack = Show(login);
  login->registAction();
  // A plain pointer into the stack, which is why the check after going back looks at the stack and
  // the login and no longer at this page.
  auto* regist = dynamic_cast<VelnorRegistController*>(stack->topViewController());
  ASSERT_NE(regist, nullptr);
  EXPECT_TRUE(regist->args.fromLogin);
  regist->backAction();
  EXPECT_EQ(stack->topViewController(), login.get());
}

}  // namespace
