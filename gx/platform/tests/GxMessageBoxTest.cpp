#include "gx/platform/GxMessageBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gx/platform/linux/GxMessageBoxPanel.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/platform/linux/SmAlertViewController.h"
#include "gx/platform/tests/UnderneathLayer.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"
#include "gx/testing/Probe.h"

namespace {

using gx::GxMessageBoxes;
using gx::GxMessageBoxPanel;
using gx::gxSelector;
using Log = std::vector<std::string>;

// A callback target that logs its answers and its death.
class Answers : public gx::test::Probe {
 public:
  using Probe::Probe;
  void confirm() { m_pDeaths->push_back(name() + " confirmed"); }
  void cancel() { m_pDeaths->push_back(name() + " cancelled"); }
};

class GxMessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { GxMessageBoxes::closeAll(); }
  Log log;
};

TEST_F(GxMessageBoxTest, OneButtonBoxIsRecordedAndClosedByItsButton) {
  testing::internal::CaptureStdout();
  gx::GxMessageBox("网络连接失败", nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("网络连接失败 [OK]") != std::string::npos,
            true);
  const auto shown = GxMessageBoxes::shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "");
  EXPECT_EQ(shown[0].message, "网络连接失败");
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"OK"}));
  EXPECT_FALSE(GxMessageBoxes::press(shown[0].id, 1));
  EXPECT_TRUE(GxMessageBoxes::press(shown[0].id, 0));
  EXPECT_TRUE(GxMessageBoxes::shown().empty());
  EXPECT_FALSE(GxMessageBoxes::press(shown[0].id, 0));
}

// Boxes with named buttons answer with the index pressed.
TEST_F(GxMessageBoxTest, ABoxWithNamedButtonsAnswersWithTheIndexPressed) {
  const struct {
    std::vector<std::string> buttons;
    int press;
    std::vector<std::string> shown;
  } cases[] = {
      {{}, 0, {"确定"}},
      {{"取消", "绑定"}, 1, {"取消", "绑定"}},
      {{"分享给微信好友", "通过短信分享", "取消"}, 2, {"分享给微信好友", "通过短信分享", "取消"}},
  };
  for (const auto& c : cases) {
    std::vector<int> answers;
    gx::GxMessageBoxButtons("是否绑定手机号？", nullptr, c.buttons, [&answers](int index) { answers.push_back(index); });
    ASSERT_EQ(GxMessageBoxes::shown().size(), 1u);
    EXPECT_EQ(GxMessageBoxes::shown()[0].buttons, c.shown);
    EXPECT_FALSE(GxMessageBoxes::pressNewest(static_cast<int>(c.shown.size())));
    EXPECT_TRUE(GxMessageBoxes::pressNewest(c.press));
    EXPECT_EQ(answers, std::vector<int>{c.press});
    EXPECT_TRUE(GxMessageBoxes::shown().empty());
  }
  gx::GxMessageBoxButtons("text", nullptr, {"确定"}, nullptr);  // no answer: just closes
  EXPECT_TRUE(GxMessageBoxes::pressNewest(0));
}

TEST_F(GxMessageBoxTest, EachTwoButtonBoxAnswersWithItsOwnCallbacks) {
  auto* first = new Answers(&log, "first");
  auto* second = new Answers(&log, "second");
  gx::GxMessageBoxOkCancel("下载更新？", "提示", first, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  gx::GxMessageBoxOkCancel("退出？", "提示", second, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  const auto shown = GxMessageBoxes::shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"取消", "确定"}));
  EXPECT_TRUE(GxMessageBoxes::press(shown[0].id, 1));
  EXPECT_TRUE(GxMessageBoxes::pressNewest(0));
  EXPECT_EQ(log, (Log{"first confirmed", "second cancelled"}));
  first->release();
  second->release();
}

// A confirmation box's delegate shows the box and answers each button with
// its callback.
TEST_F(GxMessageBoxTest, TheAlertDelegateShowsTheBoxAndRunsTheCallbackOfItsButton) {
  auto* target = new Answers(&log, "t");
  auto controller = std::make_shared<gx::SmAlertViewController>(
      target, gxSelector(&Answers::confirm), gxSelector(&Answers::cancel));
  controller->buttonPressed(nullptr, "提示");
  const auto shown = GxMessageBoxes::shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "提示");
  EXPECT_EQ(shown[0].message, "");
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"取消", "确定"}));

  const struct {
    int index;
    Log answers;
  } cases[] = {{1, {"t confirmed"}}, {0, {"t cancelled"}}, {2, {}}, {-1, {}}};
  for (const auto& c : cases) {
    log.clear();
    controller->alertViewClickedButtonAtIndex(c.index);
    EXPECT_EQ(log, c.answers) << c.index;
  }
  log.clear();
  gx::SmAlertViewController(nullptr, gxSelector(&Answers::confirm), nullptr).alertViewClickedButtonAtIndex(1);
  EXPECT_TRUE(log.empty());
  target->release();
  controller.reset();
  EXPECT_TRUE(log.empty());  // the open box still holds the target
  GxMessageBoxes::closeAll();
  EXPECT_EQ(log, (Log{"t"}));
}

TEST_F(GxMessageBoxTest, OpenBoxKeepsItsTargetAliveAndNullCallbacksDoNothing) {
  auto* target = new Answers(&log, "target");
  gx::GxMessageBoxOkCancel("m", "t", target, gxSelector(&Answers::confirm), nullptr, "", "");
  target->release();  // the caller lets go; the box still holds it
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(GxMessageBoxes::pressNewest(0));  // "取消" with no callback
  EXPECT_EQ(log, (Log{"target"}));  // answered: the box let go and the target died

  auto* other = new Answers(&log, "other");
  gx::GxMessageBoxOkCancel("m", "t", other, gxSelector(&Answers::confirm), nullptr, "", "");
  other->release();
  GxMessageBoxes::closeAll();
  EXPECT_EQ(log, (Log{"target", "other"}));  // closed unanswered: no callback
}

TEST_F(GxMessageBoxTest, LastButtonKeyPressesConfirm) {
  auto* target = new Answers(&log, "t");
  gx::GxMessageBoxOkCancel("m", "t", target, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  EXPECT_TRUE(GxMessageBoxes::pressNewest(GxMessageBoxes::kLastButton));
  EXPECT_FALSE(GxMessageBoxes::pressNewest(GxMessageBoxes::kLastButton));
  EXPECT_EQ(log, (Log{"t confirmed"}));
  target->release();
}

// The game's handler records the keys it is handed and takes them while it
// has a box of its own.
std::vector<bool> g_gameKeys;
bool g_gameHasBox = false;
bool GameKeys(bool confirm) {
  g_gameKeys.push_back(confirm);
  return g_gameHasBox;
}

TEST_F(GxMessageBoxTest, AnswerKeysGoToPlatformBoxesFirstThenToTheGame) {
  g_gameKeys.clear();
  g_gameHasBox = true;
  gx::GxSetMessageBoxKeyHandler(&GameKeys);
  auto* target = new Answers(&log, "t");
  gx::GxMessageBoxOkCancel("m", "t", target, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  EXPECT_TRUE(GxMessageBoxes::answerKey(false));  // the platform box, first button
  EXPECT_EQ(log, (Log{"t cancelled"}));
  EXPECT_TRUE(g_gameKeys.empty());
  EXPECT_TRUE(GxMessageBoxes::answerKey(true));  // no platform box left: the game
  g_gameHasBox = false;
  EXPECT_FALSE(GxMessageBoxes::answerKey(false));
  EXPECT_EQ(g_gameKeys, (std::vector<bool>{true, false}));
  gx::GxSetMessageBoxKeyHandler(nullptr);
  EXPECT_FALSE(GxMessageBoxes::answerKey(true));
  EXPECT_EQ(g_gameKeys.size(), 2u);
  target->release();
}

// The colours a window's panel draws its boxes in, as read back.
const std::vector<int> kButtonBlue = {51, 107, 184};
const std::vector<int> kRimGold = {217, 184, 107};

class GxMessageBoxPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    game = platformtest::Underneath::create();
    scene->addChild(game);
    stage.director()->runWithScene(scene);
    stage.frame();
    panel = GxMessageBoxPanel::create();
    panel->retain();
    GxMessageBoxes::setView(panel);
  }
  void TearDown() override {
    GxMessageBoxes::closeAll();
    GxMessageBoxes::setView(nullptr);
    stage.director()->setNotificationNode(nullptr);
    panel->release();
  }
  // The pixel at a point in GL coordinates (origin bottom left), RGB.
  std::vector<int> pixel(float x, float y) {
    const std::vector<std::uint8_t> rgba = stage.pixels();
    const size_t row = 640 - 1 - static_cast<size_t>(y);
    const std::uint8_t* p = &rgba[(row * 960 + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // A click: down and up at the same point.
  void click(gx::GxPoint at) {
    touches.begin(1, at.x, at.y);
    touches.end(1, at.x, at.y);
  }
  gx::GxPoint buttonMiddle(size_t index) const {
    const gx::GxRect& button = panel->buttonRects().at(index);
    return gx::GxPoint(button.getMidX(), button.getMidY());
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  platformtest::Underneath* game = nullptr;
  GxMessageBoxPanel* panel = nullptr;
  gx::test::TouchDriver touches;
  Log log;
};

// The question shows over the game in the middle of the screen, its two
// buttons side by side; the game's touches stop while it shows.
TEST_F(GxMessageBoxPanelTest, ABoxShowsOverTheGameWithItsButtonsInARow) {
  EXPECT_EQ(stage.director()->getNotificationNode(), nullptr);
  auto* target = new Answers(&log, "update");
  gx::GxMessageBoxOkCancel("此次更新包大小1KB，是否现在更新?", "提示", target, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  target->release();
  EXPECT_EQ(stage.director()->getNotificationNode(), panel);
  ASSERT_EQ(panel->shownBox(), GxMessageBoxes::shown().back().id);
  ASSERT_EQ(panel->buttonRects().size(), 2u);
  const gx::GxRect cancel = panel->buttonRects()[0];
  const gx::GxRect confirm = panel->buttonRects()[1];
  EXPECT_LT(cancel.getMaxX(), confirm.getMinX());
  EXPECT_FLOAT_EQ(cancel.getMinY(), confirm.getMinY());
  EXPECT_NEAR(cancel.getMinX() + confirm.getMaxX(), 960, 1);  // centred

  stage.frame();
  EXPECT_EQ(pixel(cancel.getMinX() + 4, cancel.getMinY() + 4), kButtonBlue);
  EXPECT_EQ(pixel(confirm.getMaxX() - 4, confirm.getMinY() + 4), kButtonBlue);
  // The rim around the panel, the buttons 20 points inside it.
  EXPECT_EQ(pixel(cancel.getMinX() - 19, cancel.getMinY() - 19), kRimGold);
  // A touch beside the buttons reaches neither them nor the game.
  click(gx::GxPoint(100, 100));
  click(gx::GxPoint(cancel.getMaxX() + 8, cancel.getMidY()));
  EXPECT_EQ(game->touches, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(GxMessageBoxes::shown().size(), 1u);
}

// A button pressed and released on itself answers; one released elsewhere
// does nothing. Once answered, the panel hides and the game has its touches again.
TEST_F(GxMessageBoxPanelTest, ATouchLiftedOnTheButtonItWentDownOnAnswers) {
  auto* target = new Answers(&log, "t");
  gx::GxMessageBoxOkCancel("m", "t", target, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  target->release();
  const gx::GxPoint cancel = buttonMiddle(0);
  const gx::GxPoint confirm = buttonMiddle(1);
  touches.begin(1, cancel.x, cancel.y);
  touches.move(1, confirm.x, confirm.y);
  touches.end(1, confirm.x, confirm.y);
  EXPECT_EQ(GxMessageBoxes::shown().size(), 1u);
  click(confirm);
  EXPECT_EQ(log, (Log{"t confirmed", "t"}));
  EXPECT_TRUE(GxMessageBoxes::shown().empty());
  EXPECT_EQ(panel->shownBox(), 0);
  EXPECT_FALSE(panel->isVisible());
  stage.frame();
  EXPECT_NE(pixel(confirm.x, confirm.y), kButtonBlue);
  click(confirm);
  EXPECT_EQ(game->touches, 1);
}

// The newest box shows; answered, the one before it shows again. A box of
// one button has it across the panel.
TEST_F(GxMessageBoxPanelTest, TheNewestBoxShowsAndTheOlderOneAfterIt) {
  gx::GxMessageBox("网络连接失败", "错误");
  const int older = GxMessageBoxes::shown().back().id;
  auto* target = new Answers(&log, "t");
  gx::GxMessageBoxOkCancel("退出？", "提示", target, gxSelector(&Answers::confirm),
                           gxSelector(&Answers::cancel), "", "");
  target->release();
  EXPECT_EQ(panel->shownBox(), GxMessageBoxes::shown().back().id);
  click(buttonMiddle(0));
  EXPECT_EQ(log, (Log{"t cancelled", "t"}));
  EXPECT_EQ(panel->shownBox(), older);
  ASSERT_EQ(panel->buttonRects().size(), 1u);
  EXPECT_NEAR(panel->buttonRects()[0].getMidX(), 480, 1);
  click(buttonMiddle(0));
  EXPECT_TRUE(GxMessageBoxes::shown().empty());
  EXPECT_EQ(game->touches, 0);
}

}  // namespace
