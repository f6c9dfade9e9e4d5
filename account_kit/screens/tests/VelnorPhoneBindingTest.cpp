// The user centre's phone and e-mail binding pages, for the account logged in
// with the local kit service.
#include <gtest/gtest.h>

#include "account_kit/screens/VelnorPhoneController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// Drives the user centre's binding pages through their fields and actions and compares three
// places: the alerts, the values VelnorUtil has stored and what the local service received. SetUp
// has to shake hands before it logs in, and leaves a root screen on the stack for Push to put
// pages on. Two account names are in play, the one logged in and the one last typed on a login
// screen. SetUp makes both player_02, and one test sets them apart to show which request uses
// which.
class Binding : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Handshake();
    m_server.AddAccount("player_02", "Secret_22");
    CRecordingHttpDelegate login;
    VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin("player_02", "Secret_22", &login);
    // The login answers later through the delegate, so results[0] may be read only once this wait
    // has seen an entry.
    ASSERT_TRUE(PumpUntil([&] { return !login.results.empty(); }));
    ASSERT_TRUE(login.results[0].success);
    VelnorUtil::saveLoginAccount("player_02");  // typed on the login screen
    // A plain screen at the bottom gives backAction somewhere to return to.
    m_root = std::make_shared<VelnorBaseController>("VelnorPersonalController");
    m_stack = Show(m_root);
  }

  template <class Page>
  std::shared_ptr<Page> Push() {
    auto page = std::make_shared<Page>();
    m_stack->pushViewController(page, true);
    return page;
  }

  std::shared_ptr<VelnorBaseController> m_root;
  std::shared_ptr<VelnorNavigationController> m_stack;
};

TEST_F(Binding, ThePhonePageBindsTheLoggedInAccountAndOffersToRebind) {
  auto page = Push<VelnorPhoneController>();
  EXPECT_EQ(page->nameLabel, "您好，player_02");
  EXPECT_EQ(page->bindingButtonTitle, "立即绑定");
  page->phoneTF.text = "13700002222";
  page->bindingAction();
  // The phone number is valid here, so the alert can only be about the code that is still empty.
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorBinding::kNoCode);
  page->codeAction();
  // The list already holds the kNoCode alert, so back() has an element to read while the wait
  // polls.
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.back().message == VelnorBinding::kCodeSent; }));
  EXPECT_FALSE(page->codeButtonEnabled());
  EXPECT_EQ(page->codeButtonTitle(), "60秒后重新获取验证码");
  page->codeTF.text = "123456";
  page->bindingAction();
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.back().message == VelnorBinding::kPhoneBound; }));
  EXPECT_EQ(VelnorUtil::getAccountBindingPhone(), "13700002222");
  EXPECT_EQ(m_server.PhoneOf("player_02"), "13700002222");
  // Counting the matches matters: the loop alone would also pass if neither request had been sent.
  size_t named = 0;
  for (const kittest::SKitRequest& request : m_server.Requests())
    if (request.path == "phonebingdingvalidate" || request.path == "phonebindingphone") {
      // The trailing & pins the whole name, so player_02 followed by more characters would not
      // match.
      EXPECT_NE(request.target.find("name=player_02&"), std::string::npos) << request.path;
      ++named;
    }
  EXPECT_EQ(named, 2u);

  page->backAction();
  EXPECT_EQ(m_stack->topViewController(), m_root.get());
  // The title is settled when a page is made or shown, so a new page is pushed to see the stored
  // phone take effect.
  EXPECT_EQ(Push<VelnorPhoneController>()->bindingButtonTitle, "重新绑定");
}

// The code request names the account last typed on a login screen, the
// binding the account logged in.
TEST_F(Binding, TheCodeRequestNamesTheLastLoginAccount) {
  // From here the last typed name is player_01 while the login, and with it the binding, stays
  // with player_02.
  VelnorUtil::saveLoginAccount("player_01");
  auto page = Push<VelnorPhoneController>();
  page->phoneTF.text = "13700002222";
  page->codeAction();
  // The end of the request is awaited rather than an alert, since this test is about what was sent
  // and not about the answer.
  ASSERT_TRUE(PumpUntil([&] { return !page->isRequesting; }));
  ASSERT_EQ(Sent("phonebingdingvalidate"), 1u);
  for (const kittest::SKitRequest& request : m_server.Requests())
    if (request.path == "phonebingdingvalidate")
      EXPECT_NE(request.target.find("name=player_01&"), std::string::npos) << request.target;
  page->codeTF.text = "123456";
  page->bindingAction();
  ASSERT_TRUE(PumpUntil([&] { return !page->isRequesting; }));
  for (const kittest::SKitRequest& request : m_server.Requests())
    if (request.path == "phonebindingphone")
      EXPECT_NE(request.target.find("name=player_02&"), std::string::npos) << request.target;
}

TEST_F(Binding, WrongInputSendsNothingAndARefusalStoresNothing) {
  auto page = Push<VelnorPhoneController>();
  page->phoneTF.text = "12345";
  page->codeAction();
  page->bindingAction();
  // The code field is empty as well, yet both taps complain about the phone: its check comes
  // before the one for the code.
  EXPECT_EQ(m_presenter.alertTexts(), (std::vector<std::string>{VelnorBinding::kBadPhone, VelnorBinding::kBadPhone}));
  page->phoneTF.text = "13700002222";
  page->codeTF.text = "999999";  // not the code sent
  page->bindingAction();
  // Two alerts are there from the bad phone, so the third is the service's answer to the binding.
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.size() == 3; }));
  EXPECT_EQ(m_presenter.alerts.back().message, "402");
  EXPECT_EQ(VelnorUtil::getAccountBindingPhone(), "");
  EXPECT_EQ(page->phoneTF.text, "13700002222");
  // Zero, because the only tap on the code button was stopped by the bad phone; the binding with
  // 999999 did go out and was refused by the service.
  EXPECT_EQ(Sent("phonebingdingvalidate"), 0u);
}

TEST_F(Binding, TheEmailPageBindsTheAddress) {
  auto page = Push<VelnorEmailController>();
  EXPECT_EQ(page->bindingButtonTitle, "立即绑定");
  page->emailTF.text = "not-a-mail";
  page->bindingAction();
  // This alert comes without pumping, so the address is checked on the page itself.
  EXPECT_EQ(m_presenter.alerts.back().message, VelnorBinding::kBadEmail);
  page->emailTF.text = "p2@mail.test";
  page->bindingAction();
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.back().message == VelnorBinding::kEmailBound; }));
  EXPECT_EQ(VelnorUtil::getAccountBindingEmail(), "p2@mail.test");
  EXPECT_EQ(m_server.EmailOf("player_02"), "p2@mail.test");
  EXPECT_EQ(Push<VelnorEmailController>()->bindingButtonTitle, "重新绑定");
}

}  // namespace
