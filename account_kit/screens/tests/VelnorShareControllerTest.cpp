// The Weibo post editing page.
#include <gtest/gtest.h>

#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/screens/VelnorShareController.h"
#include "account_kit/screens/tests/ScreenFixture.h"
#include "account_kit/tests/ShareFakes.h"

namespace {

class SharePage : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    VelnorVendorKits::setShared(&m_kits);
  }
  void TearDown() override {
    VelnorVendorKits::setShared(nullptr);
    ScreenFixture::TearDown();
  }
  // The Tencent Weibo page as the wrapper opens it.
  VelnorShareController* Open(const std::string& text) {
    VelnorQQwb::sharedVelnorQQwb().velnorSDK_TXWeiboShare(text, "", false, true, "", &m_source);
    const auto& stacks = VelnorNavigationController::presented();
    return stacks.empty() ? nullptr : dynamic_cast<VelnorShareController*>(stacks.back()->topViewController());
  }

  CScriptedKits m_kits;
  CShareSource m_source;
};

TEST_F(SharePage, AHundredAndFortyCharactersAreSentOneMoreIsRefused) {
  std::string text;
  for (int i = 0; i < 140; ++i) text += "字";
  VelnorShareController* page = Open(text + "字");
  ASSERT_NE(page, nullptr);
  page->sendAction();
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorShareController::kTooLong});
  EXPECT_TRUE(m_kits.sent.empty());
  EXPECT_TRUE(page->sendEnabled);

  page->content = text;
  page->sendAction();
  EXPECT_EQ(m_kits.sent, std::vector<std::string>{text});
  // The result reaches the game and the page closes.
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"txshare", true, 0}}));
  EXPECT_TRUE(page->sendEnabled);
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

TEST_F(SharePage, BackReportsTheShareAsCancelled) {
  VelnorShareController* page = Open("来玩");
  ASSERT_NE(page, nullptr);
  page->backAction();
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"txshare", false, 1}}));
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
  EXPECT_TRUE(m_kits.sent.empty());
}

TEST_F(SharePage, TheTitleNamesThePlatform) {
  VelnorShareController page;
  for (auto [platform, title] : {std::pair{1, "新浪微博分享"}, std::pair{2, "腾讯微博分享"}, std::pair{0, "分享"}}) {
    page.platform = platform;
    EXPECT_EQ(page.title(), title);
  }
  EXPECT_EQ(VelnorShareController::characters("a字b"), 3u);
}

TEST_F(SharePage, ASinaPostGoesThroughTheSinaWrapperAndItsLoginReenablesTheButton) {
  VelnorShareController page;
  page.platform = VelnorShareController::kSinaWeibo;
  page.sinaWeiboDelegate = &m_source;
  page.content = "来玩";
  m_kits.sinaStatus = 21332;
  page.sendAction();
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"sina", false, 21332}}));
  page.sendEnabled = false;
  page.velnorSDK_SinaLoginFinish(true, 0);
  EXPECT_TRUE(page.sendEnabled);
  EXPECT_TRUE(page.contentEditable);
  EXPECT_EQ(m_source.results.back(), (CShareSource::SResult{"sinalogin", true, 0}));
}

}  // namespace
