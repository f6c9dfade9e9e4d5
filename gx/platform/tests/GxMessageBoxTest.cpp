#include "gx/platform/GxMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/testing/Probe.h"

namespace {

using gx::GxMessageBoxes;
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

}  // namespace
