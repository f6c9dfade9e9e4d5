// The Weibo post editing page.
#include <gtest/gtest.h>

#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/screens/VelnorShareController.h"
#include "account_kit/screens/tests/ScreenFixture.h"
#include "account_kit/tests/ShareFakes.h"

namespace {

// Checks the Weibo post page: its length limit, layout, titles, sending and cancelling. Scripted
// vendor kits are installed for the length of a test and record what is posted, while m_source
// collects the results the game would get. Open goes through the share wrapper and picks the page
// off the last presented stack; the title and Sina tests use a page that is never shown.
class SharePage : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    VelnorVendorKits::setShared(&m_kits);
  }
  void TearDown() override {
    // m_kits is a member of the fixture, so the shared pointer has to be cleared before the
    // fixture is destroyed.
    VelnorVendorKits::setShared(nullptr);
    ScreenFixture::TearDown();
  }
  // The Tencent Weibo page as the wrapper opens it.
  VelnorShareController* Open(const std::string& text) {
    VelnorQQwb::sharedVelnorQQwb().velnorSDK_TXWeiboShare(text, "", false, true, "", &m_source);
    const auto& stacks = VelnorNavigationController::presented();
    // Null when nothing was presented or another page is on top, so callers assert before using
    // it.
    return stacks.empty() ? nullptr : dynamic_cast<VelnorShareController*>(stacks.back()->topViewController());
  }

  CScriptedKits m_kits;
  CShareSource m_source;
};

TEST_F(SharePage, AHundredAndFortyCharactersAreSentOneMoreIsRefused) {
  std::string text;
  // The limit counts characters, not bytes: 140 of these take 420 bytes in UTF-8 and must still be
  // sent.
  for (int i = 0; i < 140; ++i) text += "字";
  VelnorShareController* page = Open(text + "字");
  ASSERT_NE(page, nullptr);
  page->sendAction();
  EXPECT_EQ(m_presenter.alertTexts(), std::vector<std::string>{VelnorShareController::kTooLong});
  EXPECT_TRUE(m_kits.sent.empty());
  // A refusal leaves the page open with its button on, so the same page can send the shortened
  // text.
  EXPECT_TRUE(page->sendEnabled);

  page->content = text;
  page->sendAction();
  EXPECT_EQ(m_kits.sent, std::vector<std::string>{text});
  // The result reaches the game and the page closes.
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"txshare", true, 0}}));
  EXPECT_TRUE(page->sendEnabled);
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

// The page's widgets as laid out for the view's width, with and without a
// picture to show (a 100 x 100 picture and a 260 x 20 tip from the layout).
TEST_F(SharePage, WidgetsStandBelowEachOtherForTheViewsWidth) {
  // For width 480 the text is 480 - 60 = 420 wide and the button starts at (480 - 100) / 2 = 190.
  // With the picture, the tops run 5 + 100 = 105 for the tip, 105 + 20 + 5 = 130 for the text and
  // 130 + 80 + 8 = 218 for the button. Without it the gaps widen to 10, 10 and 13: 15, 45 and 138.
  const struct {
    float width;
    const char* image;
    // The picture takes up room only when it has a name and this flag is set; either one missing
    // gives it a zero size and hides it.
    bool showImage;
    SVelnorRect picture, tip, text, send;
  } cases[] = {
      {480, "pic.jpg", true, {30, 5, 100, 100}, {30, 105, 260, 20}, {30, 130, 420, 80}, {190, 218, 100, 35}},
      {480, "", true, {30, 5, 0, 0}, {30, 15, 260, 20}, {30, 45, 420, 80}, {190, 138, 100, 35}},
      {480, "pic.jpg", false, {30, 5, 0, 0}, {30, 15, 260, 20}, {30, 45, 420, 80}, {190, 138, 100, 35}},
      {320, "pic.jpg", true, {30, 10, 100, 100}, {30, 120, 260, 20}, {30, 150, 260, 120}, {110, 283, 100, 35}},
      {320, "", false, {30, 10, 0, 0}, {30, 20, 260, 20}, {30, 50, 260, 120}, {110, 183, 100, 35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " " << c.image << " " << c.showImage);
    VelnorShareController* page = Open("来玩");
    ASSERT_NE(page, nullptr);
    page->image = c.image;
    page->isShowImage = c.showImage;
    // Setting the size lays the page out, so image and flag must be set before it.
    page->navigationController()->setViewSize(c.width, 600);
    EXPECT_EQ(page->imageViewHidden, c.picture.width == 0);
    EXPECT_EQ(page->imageViewFrame, c.picture);
    EXPECT_EQ(page->tipLabelFrame, c.tip);
    EXPECT_EQ(page->contentTVFrame, c.text);
    EXPECT_EQ(page->sendButtonFrame, c.send);
    page->backAction();
  }
}

TEST_F(SharePage, BackReportsTheShareAsCancelled) {
  VelnorShareController* page = Open("来玩");
  ASSERT_NE(page, nullptr);
  page->backAction();
  // Cancelling is reported as a failure with code 1, where a sent post gives success with code 0.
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
  // The scripted status must reach the delegate unchanged, together with a failed result.
  m_kits.sinaStatus = 21332;
  page.sendAction();
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"sina", false, 21332}}));
  // Switched off by hand, so that the login's end is what turns it on again.
  page.sendEnabled = false;
  page.velnorSDK_SinaLoginFinish(true, 0);
  EXPECT_TRUE(page.sendEnabled);
  EXPECT_TRUE(page.contentEditable);
  EXPECT_EQ(m_source.results.back(), (CShareSource::SResult{"sinalogin", true, 0}));
}

}  // namespace
