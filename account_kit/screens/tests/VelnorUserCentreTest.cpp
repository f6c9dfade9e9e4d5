// The user centre: its bar, its configured web pages, the personal page and
// the service mail.
#include <gtest/gtest.h>

#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/screens/VelnorCentrePages.h"
#include "account_kit/screens/VelnorPersonalController.h"
#include "account_kit/screens/VelnorTabBarController.h"
#include "account_kit/screens/VelnorUserCentre.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// A page that counts what the bar asks of it.
class CCountingPage : public VelnorBaseController {
 public:
  CCountingPage() : VelnorBaseController("CCountingPage") {}
  void goBack() override { ++backs; }
  void refresh() override { ++refreshes; }
  int backs = 0, refreshes = 0;
};

// Two bars are used here. m_bar belongs to the fixture and holds counting pages, for the bar's own
// behaviour; the real pages live on the shared bar that VelnorUserCentre::present shows.
class UserCentre : public ScreenFixture {
 protected:
  void TearDown() override {
    // The shared bar outlives a test, so it is closed and emptied here to keep pages from reaching
    // the next one.
    VelnorUserCentre::tabBar().dismiss();
    VelnorUserCentre::tabBar().setViewControllers({});
    // CMailKits is a local of its test, so no pointer to it may remain, even when that test stops
    // early.
    VelnorVendorKits::setShared(nullptr);
    ScreenFixture::TearDown();
  }

  // A bar of five counting pages, the page of the tab on view.
  void OpenCounting(int tab) {
    std::array<std::shared_ptr<VelnorNavigationController>, VelnorTabBarController::kTabs> stacks;
    for (size_t i = 0; i < stacks.size(); ++i) {
      // m_pages shares ownership, so the counts stay readable whatever the stacks do with their
      // pages.
      m_pages[i] = std::make_shared<CCountingPage>();
      stacks[i] = std::make_shared<VelnorNavigationController>(m_pages[i]);
    }
    m_bar.setViewControllers(stacks);
    m_bar.when_tabbar_is_selected(tab);
  }

  VelnorTabBarController m_bar;
  std::array<std::shared_ptr<CCountingPage>, VelnorTabBarController::kTabs> m_pages;
};

// Tags 2 and 3 are commands as well as tabs. While another page is on view they first pop its
// stack to the root and then call goBack or refresh on that root.
TEST_F(UserCentre, BackAndRefreshButtonsActOnThePageOnViewAfterPoppingIt) {
  OpenCounting(0);
  m_bar.page(0)->pushViewController(std::make_shared<CCountingPage>(), false);
  m_bar.button_clicked_tag(2);
  // The pushed page is gone, and the call counted on m_pages[0] went to the root and not to the
  // page that was popped.
  EXPECT_EQ(m_bar.page(0)->viewControllers().size(), 1u);
  EXPECT_EQ(m_pages[0]->backs, 1);
  m_bar.page(0)->pushViewController(std::make_shared<CCountingPage>(), false);
  m_bar.button_clicked_tag(3);
  EXPECT_EQ(m_bar.page(0)->viewControllers().size(), 1u);
  EXPECT_EQ(m_pages[0]->refreshes, 1);
  EXPECT_EQ(m_bar.selectedIndex(), 0);  // neither selects its own page

  m_bar.multipleTap(1);  // not the page on view: nothing
  EXPECT_EQ(m_pages[1]->refreshes, 0);
  m_bar.multipleTap(0);
  // One refresh came from the button and the second from this tap.
  EXPECT_EQ(m_pages[0]->refreshes, 2);

  // Tag 4 is an ordinary tab: it changes the selection and puts its own page on view in place of
  // page 0.
  m_bar.button_clicked_tag(4);
  EXPECT_EQ(m_bar.selectedIndex(), 4);
  EXPECT_TRUE(m_bar.button(4).selected);
  EXPECT_FALSE(m_bar.button(0).selected);
  EXPECT_FALSE(m_bar.page(0)->isPresented());
  EXPECT_TRUE(m_bar.page(4)->isPresented());
  // TearDown closes just the shared bar, so this one is closed by its test.
  m_bar.dismiss();
}

// The three widest cases differ in their bar image but share the same icon offsets.
TEST_F(UserCentre, TheBarFollowsTheViewsWidth) {
  const struct {
    float width;
    const char* image;
    float left0, left2;
  } cases[] = {{320, "velnorSDK_tab_bar", 24, 24},       {480, "velnorSDK_tab_bar_960w", 41, 40},
               {568, "velnorSDK_tab_bar_1136w", 55, 39}, {768, "velnorSDK_tab_bar_1536w", 55, 39},
               {1024, "velnorSDK_tab_bar_2048w", 55, 39}};
  for (const auto& c : cases) {
    m_bar.layout(c.width, 300);
    EXPECT_EQ(m_bar.barImage(), VelnorBaseController::bundle(c.image)) << c.width;
    EXPECT_EQ(m_bar.button(0).imageLeft, c.left0) << c.width;
    EXPECT_EQ(m_bar.button(2).imageLeft, c.left2) << c.width;
    // A button's width is a fifth of the bar cut down to a whole number: 568 / 5 = 113.6 gives
    // 113, so the last button starts at 452.
    EXPECT_EQ(m_bar.button(4).x, 4 * static_cast<float>(static_cast<int>(c.width / 5)));
  }
  EXPECT_EQ(m_bar.button(1).title, "论  坛");
}

TEST_F(UserCentre, AConfiguredPageLoadsTheStoredAddressAndThenTheAnswersOne) {
  VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  // An address stored earlier is opened at once, so the page needs no spinner while the service is
  // asked for a newer one.
  config.saveGameCenterUrl("https://old.centre.test/");
  m_server.SetConfigReply("{\"isupdate\":1,\"key\":\"v2\",\"data\":{\"gamecenterurl\":\"https://centre.test/\"}}");
  ASSERT_TRUE(VelnorUserCentre::present(&m_game, 0, ""));
  auto* page = dynamic_cast<VelnorGameCenterController*>(VelnorUserCentre::tabBar().page(0)->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->title(), "Kerrowan游戏中心");
  EXPECT_FALSE(page->spinnerRunning());
  // The second opening comes from the reply, which replaces the page already loaded.
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.opened.size() == 2; }));
  EXPECT_EQ(m_presenter.opened,
            (std::vector<std::string>{"https://old.centre.test/", "https://centre.test/"}));
  page->backAction();
  // The flag is false for a plain way back; the logout test further down expects true.
  EXPECT_EQ(m_game.backs, std::vector<bool>{false});
}

TEST_F(UserCentre, WithoutAnAddressTheForumWaitsThenFallsBackToThePublishersPage) {
  VelnorSdkConfig::defaultSdkConfig().forumUrl = "https://forum.test/forum.php";
  // The reply carries no forum address, so once it is in, the page has only the config's forumUrl
  // to open.
  m_server.SetConfigReply("{\"isupdate\":1,\"key\":\"v3\",\"data\":{}}");
  ASSERT_TRUE(VelnorUserCentre::present(&m_game, 1, ""));
  auto* page = dynamic_cast<VelnorBBSController*>(VelnorUserCentre::tabBar().page(1)->topViewController());
  ASSERT_NE(page, nullptr);
  // Nothing is stored to show meanwhile, so the spinner runs until the reply decides the address.
  EXPECT_TRUE(page->spinnerRunning());
  ASSERT_TRUE(PumpUntil([&] { return !page->spinnerRunning(); }));
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"https://forum.test/forum.php"});
}

// Every load of a page writes its address to the kit's log, the forum's
// fallback too; a load that fails stops the spinner and writes its reason.
TEST_F(UserCentre, ThePagesLoadsAndTheirFailuresAreLogged) {
  const struct {
    const char* name;
    bool opens;
    // A null entry stands for no further line and is skipped by the loop below.
    const char* lines[2];
  } cases[] = {
      {"opened", true, {"----------bbs-url=https://forum.test/forum.php", nullptr}},
      {"not opened", false, {"----------bbs-url=https://forum.test/forum.php", VelnorWebView::kNotOpened}},
  };
  for (const auto& c : cases) {
    m_presenter.openSucceeds = c.opens;
    VelnorSdkConfig::defaultSdkConfig().forumUrl = "https://forum.test/forum.php";
    m_server.SetConfigReply("{\"isupdate\":1,\"key\":\"v3\",\"data\":{}}");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(VelnorUserCentre::present(&m_game, 1, ""));
    auto* page = dynamic_cast<VelnorBBSController*>(VelnorUserCentre::tabBar().page(1)->topViewController());
    ASSERT_NE(page, nullptr);
    // The outcome is kept and asserted only after the capture has ended, so a wait that times out
    // still gives standard output back.
    const bool answered = PumpUntil([&] { return !page->spinnerRunning(); });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answered) << c.name;
    for (const char* line : c.lines)
      if (line != nullptr) EXPECT_NE(log.find(line), std::string::npos) << c.name << ": " << line << "\n" << log;
    // A load that works must not write the failure text either.
    if (c.opens) EXPECT_EQ(log.find(VelnorWebView::kNotOpened), std::string::npos) << c.name;
    // Closed here so that the next case presents the centre afresh.
    VelnorUserCentre::tabBar().dismiss();
  }
}

TEST_F(UserCentre, ThePersonalPageWithoutATokenOpensTheLoginAfterASecond) {
  ASSERT_TRUE(VelnorUserCentre::present(&m_game, 2, ""));
  auto* page = dynamic_cast<VelnorPersonalController*>(VelnorUserCentre::tabBar().page(2)->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->buttonTitle(), "未登录");
  EXPECT_EQ(page->greeting(), "您好，请先登录");
  EXPECT_TRUE(page->isLoadingShown());
  // This login gives the sdk a delegate first. The null checks at the end then show that the
  // page's own login replaced it, and not merely that none was ever set.
  VelnorSdk::shareVelnorSdk().velnorSDK_Login(&m_game, false, "", "", false, false, false, true);
  // Counted after the call above, so the one extra login can only be the page's.
  const size_t before = m_presenter.logins.size();
  // 0.9 and 0.1 seconds make up the one-second delay, with nothing opened before it is complete.
  Advance(0.9);
  EXPECT_EQ(m_presenter.logins.size(), before);
  Advance(0.1);
  ASSERT_EQ(m_presenter.logins.size(), before + 1);
  EXPECT_FALSE(page->isLoadingShown());
  EXPECT_FALSE(m_presenter.logins.back().isAlertLogin);
  EXPECT_TRUE(m_presenter.logins.back().isShowBack);
  EXPECT_TRUE(m_presenter.logins.back().isAutoClose);
  EXPECT_EQ(m_presenter.logins.back().delegate, nullptr);  // the login has no delegate
  EXPECT_EQ(VelnorSdk::shareVelnorSdk().delegate(), nullptr);
}

TEST_F(UserCentre, ThePersonalPageShowsTheBindingsAndLogsOut) {
  // The login below goes straight to the http manager with no screen to fetch the keys, so the
  // handshake has to come first.
  Handshake();
  CRecordingHttpDelegate login;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin("player_01", "Secret_88", &login);
  ASSERT_TRUE(PumpUntil([&] { return !login.results.empty(); }));
  ASSERT_TRUE(login.results[0].success);
  ASSERT_TRUE(VelnorUserCentre::present(&m_game, 2, ""));
  auto* page = dynamic_cast<VelnorPersonalController*>(VelnorUserCentre::tabBar().page(2)->topViewController());
  ASSERT_NE(page, nullptr);
  // With a token stored there is no login to wait for, so the page shows its rows without loading.
  EXPECT_FALSE(page->isLoadingShown());
  EXPECT_EQ(page->greeting(), "您好，player_01");
  // In section 1, row 0 holds the bound phone and row 1 the bound email.
  EXPECT_EQ(page->rowValue(1, 0), "13812345678");
  EXPECT_EQ(page->rowValue(1, 1), "p1@mail.test");
  page->didSelectRow(1, 0);
  EXPECT_EQ(VelnorUserCentre::tabBar().page(2)->topViewController()->className(), "VelnorPhoneController");
  // The back button pops the phone page, so the personal page is on view again for the next row.
  VelnorUserCentre::tabBar().button_clicked_tag(2);
  // Row 0 of section 2 logs out: it clears the token, closes the centre and tells the game with
  // true.
  page->didSelectRow(2, 0);
  EXPECT_EQ(VelnorUtil::getToken(), "");
  EXPECT_EQ(m_game.backs, std::vector<bool>{true});
  EXPECT_FALSE(VelnorUserCentre::tabBar().page(2)->isPresented());
}

// A mail composer that is there.
class CMailKits : public VelnorVendorKits {
 public:
  bool canSendMail() override { return true; }
  void presentMailComposer(const std::string& to, std::function<void(EMailResult)> done) override {
    recipients.push_back(to);
    // The result is given before this call returns, so the alert is already recorded when
    // kefuAction comes back.
    done(kMailSent);
  }
  std::vector<std::string> recipients;
};

TEST_F(UserCentre, TheServiceMailGoesToTheComposerOrElseToAMailLink) {
  VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  config.serviceEmail = "help@publisher.test";
  VelnorServiceController service;
  // With no shared kits set, the mail goes out as a link, to the config's serviceEmail.
  service.kefuAction();
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"mailto:help@publisher.test"});
  // A saved address for the game takes precedence over serviceEmail, which stays set throughout.
  config.saveGameKFEmail("kf@game.test");
  CMailKits kits;
  VelnorVendorKits::setShared(&kits);
  service.kefuAction();
  EXPECT_EQ(kits.recipients, std::vector<std::string>{"kf@game.test"});
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{"邮件发送成功"});
  // Removing the composer brings back the link for the last part, and the local object must not
  // stay installed.
  VelnorVendorKits::setShared(nullptr);
  // The link names the address as it is; the system's opener refuses one
  // that is not a plain address.
  config.saveGameKFEmail("x@y.test?body=z");
  service.kefuAction();
  EXPECT_EQ(m_presenter.opened.back(), "mailto:x@y.test?body=z");
  EXPECT_FALSE(VelnorPresenter().openUrl(m_presenter.opened.back()));
}

}  // namespace
