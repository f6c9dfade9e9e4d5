// What each kit screen does after a failed reply: the recovery screens and
// the registrations send the key handshake again after every 417 of one open
// screen; every other screen shows the failure and nothing more (a login
// screen fetches missing keys when it appears). A failure that is not a 417
// renews nothing anywhere.
#include <gtest/gtest.h>

#include <functional>

#include "account_kit/screens/VelnorAlertLoginController.h"
#include "account_kit/screens/VelnorBindingController.h"
#include "account_kit/screens/VelnorChangePasswordController.h"
#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorLoginController.h"
#include "account_kit/screens/VelnorPhoneController.h"
#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/VelnorRegistController.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// One screen for both tests to run on. The name does double duty: it picks the branch in Open and
// becomes the suffix of the test's name, so it must be unique and hold nothing but letters, digits
// and underscores.
struct SScreenCase {
  const char* name;
  const char* path;  // the request's path at the service
  bool renews;       // a 417 sends the handshake again
};

// A new row also needs a branch of its own in Open, which treats a name it does not check for as
// VelnorRegistController.
const SScreenCase kScreens[] = {
    {"VelnorLogin2Controller", "login", false},
    {"VelnorAlertLoginController", "login", false},
    {"VelnorLoginController", "login", false},
    {"VelnorResetPasswordController", "phonenewpassword", false},
    {"VelnorChangePasswordController", "phonerevisepass", false},
    {"VelnorBindingController", "phonebingdingvalidate", false},
    {"VelnorPhoneController", "phonebingdingvalidate", false},
    {"VelnorEmailController", "phonebindingemail", false},
    {"VelnorFindController", "phonevalidatecodeforpass", true},
    {"VelnorFindPasswordController", "phonevalidatecodeforpass", true},
    {"VelnorRegist2Controller", "phoneregist", true},
    {"VelnorRegistController", "phoneregist", true},
};

// Opens a screen of the table by name, sends its request and waits for the aftermath, so that the
// handshakes the server has counted can be read at rest.
class ExpiredKeys : public ScreenFixture, public ::testing::WithParamInterface<SScreenCase> {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // This is the one handshake the tests count from. It comes before a screen is shown, so a
    // login screen finds its keys on appearing and adds no handshake of its own.
    Handshake();
    // The user centre's pages and the binding act for the logged-in account.
    CRecordingHttpDelegate login;
    VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin("player_01", "Secret_88", &login);
    // The delegate is a local of SetUp, so the reply has to be in before it goes out of scope.
    ASSERT_TRUE(PumpUntil([&] { return !login.results.empty(); }));
    ASSERT_TRUE(login.results[0].success);
    // The login went straight through VelnorHttpMgr, past the login screen that would have stored
    // the account name, so it is stored by hand.
    VelnorUtil::saveLoginAccount("player_01");
  }

  // Shows the screen (a login fills its fields as it appears).
  template <class Screen>
  std::shared_ptr<Screen> Present(std::shared_ptr<Screen> screen) {
    // Kept as the base type so that SendAndSettle can watch isRequesting whichever screen is open.
    m_shown = screen;
    m_stack = Show(screen);
    return screen;
  }

  // Shows the case's screen with its fields filled; the returned call sends its request.
  std::function<void()> Open(const std::string& name) {
    if (name == "VelnorLogin2Controller" || name == "VelnorAlertLoginController") {
      // Both login forms share this base with its fields and loginAction, so one branch serves
      // them.
      std::shared_ptr<VelnorLoginFormController> form;
      if (name == "VelnorLogin2Controller")
        form = Present<VelnorLoginFormController>(std::make_shared<VelnorLogin2Controller>());
      else
        form = Present<VelnorLoginFormController>(std::make_shared<VelnorAlertLoginController>());
      // Filled in after the screen is shown, since appearing fills the fields itself and could
      // replace text set earlier.
      form->nameTF.text = "player_01";
      form->passwordTF.text = "Secret_88";
      // The callable holds the screen by shared pointer and can be run again, which the test with
      // two expired replies relies on.
      return [form] { form->loginAction(); };
    }
    if (name == "VelnorLoginController") {
      auto login = Present(std::make_shared<VelnorLoginController>());
      login->accountTF.text = "player_01";
      login->passwordTF.text = "Secret_88";
      return [login] { login->loginAction(); };
    }
    if (name == "VelnorResetPasswordController") {
      auto reset = Present(std::make_shared<VelnorResetPasswordController>());
      reset->accountName = "player_01";
      reset->passValidateCode = "700001";
      reset->passwordTF.text = reset->password2TF.text = "Newer_77";
      return [reset] { reset->okAction(); };
    }
    if (name == "VelnorChangePasswordController") {
      auto change = Present(std::make_shared<VelnorChangePasswordController>());
      change->oldPasswordTF.text = "Secret_88";
      change->mynewPasswordTF.text = "Newer_77";
      return [change] { change->changePasswordAction(); };
    }
    if (name == "VelnorBindingController") {
      auto binding = Present(std::make_shared<VelnorBindingController>());
      binding->phoneTF.text = "13812345678";
      return [binding] { binding->valicodeAction(); };
    }
    if (name == "VelnorPhoneController") {
      auto phone = Present(std::make_shared<VelnorPhoneController>());
      phone->phoneTF.text = "13812345678";
      return [phone] { phone->codeAction(); };
    }
    if (name == "VelnorEmailController") {
      auto email = Present(std::make_shared<VelnorEmailController>());
      email->emailTF.text = "player@orlyx.test";
      return [email] { email->bindingAction(); };
    }
    if (name == "VelnorFindController") {
      auto find = Present(std::make_shared<VelnorFindController>());
      find->accountTF.text = "player_01";
      find->phoneTF.text = "13812345678";
      return [find] { find->valicodeAction(); };
    }
    if (name == "VelnorFindPasswordController") {
      auto find = Present(std::make_shared<VelnorFindPasswordController>());
      find->accountTF.text = "player_01";
      find->phoneTF.text = "13812345678";
      // The code button counts down after a sent code: each try starts it anew.
      return [find] { find->getValicationAction(); };
    }
    if (name == "VelnorRegist2Controller") {
      auto regist = Present(std::make_shared<VelnorRegist2Controller>());
      // No field is filled here: the quick registration sends its request with what it holds once
      // shown.
      return [regist] { regist->goGameAction(); };
    }
    // Reached without a check of the name, so this is the last row's screen and also the fallback.
    auto regist = Present(std::make_shared<VelnorRegistController>());
    regist->accountTF.text = "player_09";
    regist->passwordTF.text = "Secret_99";
    return [regist] { regist->registAction(); };
  }

  // Sends the screen's request and waits for everything it led to.
  void SendAndSettle(const std::function<void()>& send, const char* path) {
    // Counted from here and not from zero: SetUp's own login already counts under "login", and a
    // second round comes on top of the first.
    const size_t before = Sent(path);
    send();
    ASSERT_TRUE(PumpUntil([&] { return Sent(path) > before; })) << path;
    // That the request has reached the server says nothing yet about its reply, and the reply may
    // in turn set off a handshake. The wait for isRequesting to clear and the second Settle let
    // that finish before the caller reads its counts.
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return !m_shown->isRequesting; }));
    Settle();
  }

  std::shared_ptr<VelnorBaseController> m_shown;
  std::shared_ptr<VelnorNavigationController> m_stack;
};

// The second round on the same open screen shows that renewing is not a one-off, and that a screen
// which does not renew still sends its request: it has no keys by then, yet SendAndSettle demands
// that the server sees the request.
TEST_P(ExpiredKeys, TwoExpiredRepliesOnOneOpenScreen) {
  const SScreenCase& c = GetParam();
  const std::function<void()> send = Open(c.name);
  for (size_t expired = 1; expired <= 2; ++expired) {
    m_server.ExpireKeys();
    SendAndSettle(send, c.path);
    // With SetUp's handshake as the 1, a renewing screen gives 2 after the first round and 3 after
    // the second; the others stay at 1.
    EXPECT_EQ(Sent("handshake"), 1 + (c.renews ? expired : 0)) << "after 417 number " << expired;
    // The 417 costs the kit its keys, so it holds some again just where the screen fetched new
    // ones.
    EXPECT_EQ(VelnorUtil::hasHandshakeKeys(), c.renews);
  }
}

TEST_P(ExpiredKeys, AnotherFailureRenewsNothing) {
  const SScreenCase& c = GetParam();
  const std::function<void()> send = Open(c.name);
  // The scripted reply is tied to the screen's own path and the keys are not expired, so a further
  // handshake could come from nothing but the screen's reaction to the 406.
  m_server.Script(c.path, {406, "{\"status\":406,\"msg\":\"拒绝\"}"});
  SendAndSettle(send, c.path);
  EXPECT_EQ(Sent("handshake"), 1u);
  EXPECT_TRUE(VelnorUtil::hasHandshakeKeys());
}

// Naming each instance after its screen makes a failure say which screen broke, where the default
// would be an index.
INSTANTIATE_TEST_SUITE_P(Screens, ExpiredKeys, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<SScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
