// The default presenter shows the kit's alerts and action sheets as the
// engine's platform boxes, each with the buttons it names.
#include "account_kit/VelnorPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/platform/linux/GxMessageBoxes.h"

namespace {

class VelnorPresenterBoxes : public testing::Test {
 protected:
  // The list of open boxes is reached through static calls and so outlives a test. A failed ASSERT
  // leaves the test with its box still open, and the next test's check for exactly one box would
  // then fail too.
  void TearDown() override { gx::GxMessageBoxes::closeAll(); }
  VelnorPresenter m_platform;
};

TEST_F(VelnorPresenterBoxes, AlertsShowTheirOwnButtonsAndAnswerWithTheIndex) {
  const struct {
    std::string title, message;
    std::vector<std::string> buttons;
    int press;
  } cases[] = {
      {"", "账号或密码不能为空", {"确定"}, 0},
      {"是否绑定手机号？", "", {"取消", "绑定"}, 1},
      {"版本更新", "有新版本", {"取消", "确定"}, 0},
      {"", "您尚未安装微信", {"取消", "安装"}, 1},
  };
  // Each pass needs the press to take its box off the list, since the next pass again asserts that
  // one box is shown.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message + c.title);
    std::vector<int> answers;
    m_platform.showAlert(c.title, c.message, c.buttons, [&answers](int index) { answers.push_back(index); });
    const std::vector<gx::GxShownMessageBox> shown = gx::GxMessageBoxes::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, c.title);
    EXPECT_EQ(shown[0].message, c.message);
    EXPECT_EQ(shown[0].buttons, c.buttons);
    ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(c.press));
    EXPECT_EQ(answers, std::vector<int>{c.press});
  }
}

TEST_F(VelnorPresenterBoxes, TheActionSheetEndsWithItsCancelButton) {
  const std::vector<std::string> buttons = {"分享给微信好友", "分享到微信朋友圈", "通过新浪微博分享",
                                            "通过腾讯微博分享", "通过短信分享"};
  // The five share buttons take indexes 0 to 4 and the cancel button, added last, takes 5. So 1
  // presses an ordinary button and 5 the cancel button, and both come back through the same
  // callback with the sheet's tag 112.
  for (const int press : {1, 5}) {
    std::vector<std::pair<int, int>> answers;
    m_platform.showActionSheet("选择分享方式", "取消", buttons, 112,
                               [&answers](int tag, int index) { answers.emplace_back(tag, index); });
    const std::vector<gx::GxShownMessageBox> shown = gx::GxMessageBoxes::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "选择分享方式");
    std::vector<std::string> withCancel = buttons;
    withCancel.push_back("取消");
    EXPECT_EQ(shown[0].buttons, withCancel);
    ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(press));
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{112, press}}));
  }
}

}  // namespace
