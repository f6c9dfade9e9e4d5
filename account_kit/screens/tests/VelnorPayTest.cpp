// The payment page opened by the host and as the user centre's tab.
#include <gtest/gtest.h>

#include "account_kit/VelnorSdk.h"
#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

// Checks the payment page in its two settings: opened by the host through velnorSDK_Pay, and shown
// from the user centre with fromMenu set. Each test puts a page on a stack and reads what the
// fixture's recorders caught: the addresses opened, the alerts shown and the calls made to the
// game. The two settings part at the back button, which ends in velnorSDK_PayFinish for the host's
// page and in a back report of false for the other.
class Pay : public ScreenFixture {
 protected:
  VelnorPayController* Top() const {
    // Null stands both for no presented stack and for a top screen of another class, so a caller
    // asserts on it before use.
    const auto& stacks = VelnorNavigationController::presented();
    return stacks.empty() ? nullptr : dynamic_cast<VelnorPayController*>(stacks.back()->topViewController());
  }
  std::shared_ptr<VelnorPayController> FromMenu() {
    auto page = std::make_shared<VelnorPayController>();
    // Both fields are set before Show, because showing the page is what opens the address or
    // raises the alert.
    page->fromMenu = true;
    page->url = VelnorUtil::buildPayUrl("964", "player_01", "3", "r1");
    Show(page);
    return page;
  }
};

TEST_F(Pay, TheHostsPageOpensTheAddressAndItsBackReportsPayFinishOnly) {
  VelnorSdk::shareVelnorSdk().velnorSDK_Pay("player_01", "3", "a b&c", &m_game);
  VelnorPayController* page = Top();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->leftButtonTitle(), "返回");
  // The remark "a b&c" must arrive percent-encoded, the space as %20 and the ampersand as %26; a
  // bare & would end the remark and start another query parameter.
  EXPECT_EQ(m_presenter.opened,
            std::vector<std::string>{"https://pay.test/pay/toPayModel/964?accounts=player_01&areaId=3&adCode=rw&"
                                     "remark=a%20b%26c"});
  EXPECT_FALSE(page->isLoadingShown());
  page->refresh();
  EXPECT_EQ(m_presenter.opened.size(), 2u);

  struct CPayGame : CRecordingGame {
    using CRecordingGame::CRecordingGame;
    void velnorSDK_PayFinish() override { ++finished; }
    int finished = 0;
  } game{m_presenter.events};
  // Swapped in only after the page has opened, so the counts cover the back action alone.
  page->delegate = &game;
  page->leftBackAction();
  EXPECT_EQ(game.finished, 1);
  EXPECT_TRUE(game.backs.empty());
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

TEST_F(Pay, FromTheUserCentreItsBackReportsBackGameNo) {
  VelnorSdkConfig::defaultSdkConfig().areaId = "3";
  VelnorSdkConfig::defaultSdkConfig().payRemark = "r1";
  auto page = FromMenu();
  EXPECT_TRUE(page->backButton().shown);
  EXPECT_EQ(page->leftButtonTitle(), "");
  EXPECT_EQ(m_presenter.opened.size(), 1u);
  page->backAction();
  EXPECT_EQ(m_game.backs, std::vector<bool>{false});
}

TEST_F(Pay, WithoutAreaOrRemarkTheUserCentresPageOpensNothing) {
  // One missing value is enough to refuse: first the area is empty, then the remark. FromMenu
  // fills url in both rounds, so the refusal comes from the configuration and not from an empty
  // address.
  for (auto [area, remark] : {std::pair{"", "r1"}, std::pair{"3", ""}}) {
    VelnorSdkConfig::defaultSdkConfig().areaId = area;
    VelnorSdkConfig::defaultSdkConfig().payRemark = remark;
    FromMenu()->backAction();
  }
  EXPECT_EQ(m_presenter.alertTexts(),
            (std::vector<std::string>{VelnorPayController::kNotOpen, VelnorPayController::kNotOpen}));
  EXPECT_TRUE(m_presenter.opened.empty());
}

TEST_F(Pay, AnAddressThatMayNotBeOpenedShowsTheNetworkAlert) {
  auto page = std::make_shared<VelnorPayController>();
  page->url = "http://elsewhere.test/pay";
  Show(page);
  EXPECT_TRUE(m_presenter.opened.empty());
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorPayController::kNetworkError});
  EXPECT_FALSE(page->isLoadingShown());
  page->leftBackAction();
}

}  // namespace
