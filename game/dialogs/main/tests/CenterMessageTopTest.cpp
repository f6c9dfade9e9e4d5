/*
 * Runs the scrolling message bar on a test stage in stepped time and checks which message stands
 * on which row, when it moves and when the bar hides. AddMessage puts texts in a queue whose first
 * two entries fill rows 0 and 1; they move left one after the other, and when the first leaves,
 * those behind it move up a row. The current mission, read through the scene hooks, decides
 * whether a new message enters the queue. The last test uses a stage of its own to check the build
 * of a separate bar with five slots.
 */
#include "game/dialogs/main/CSmUICenterMessageTop.h"

#include <iterator>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUICenterTop.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "gx/base/GxArray.h"

namespace maintest {
namespace {

constexpr int kEffect = 31;

// Lets a test choose the mission the bar sees. At the default of -1 messages are accepted, which
// the queue tests rely on.
class CMissionHooks : public CSilentSceneHooks {
 public:
  int GetMissionID() override { return m_nMission; }
  int m_nMission = -1;
};

// The bar's rows start at x = 400 and are 400 wide: a message crosses 800
// points in 15 s and passes x = 0 after 7.5 s.
class CenterMessageTopTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    // The layout must be written before BuildDlg, which needs these windows by name. The effect
    // test expects its effect at the left edge of lbl_center_pos, x = 480.
    WriteLayout("ui_CenterMessage_top.layout",
                {Plain("center_top", 0, 0, 960, 100,
                       {Image("main_up_pic", 0, 0, 960, 60), Text("label_center_notice", 400, 10, 800, 40),
                        Text("label_center_notice1", 400, 40, 800, 70), Plain("lbl_center_pos", 480, 50, 490, 60)})});
    SetSceneHooks(&m_Hooks);
    m_pBar = m_Stage.Add<CSmUICenterMessageTop>(0);
    ASSERT_TRUE(m_pBar->BuildDlg());
    m_Stage.Stepper().Start();
  }
  // The hooks are a member of the fixture, so they are unset before the fixture is destroyed.
  void TearDown() override { SetSceneHooks(nullptr); }

  float X(int row) const { return m_pBar->GetRow(row)->getPosition().x; }
  std::string RowText(int row) const { return m_pBar->GetRow(row)->getString(); }
  bool Shown(int row) const { return m_pBar->GetRow(row)->isVisible(); }

  CMissionHooks m_Hooks;
  CSmUICenterMessageTop* m_pBar = nullptr;
};

TEST_F(CenterMessageTopTest, MessagesCrossTwoRowsInTurnAndTheLastLeavingHidesTheBar) {
  const float start = m_pBar->GetStartX();
  const float width = m_pBar->GetScrollWidth();
  ASSERT_EQ(start, 400);
  ASSERT_GT(width, 300);
  // Row 0 passes x = 0 after start * 15 / (2 * width) seconds.
  const int ticksToMiddle = static_cast<int>(start * 15 / (2 * width) / 0.5f) + 1;
  EXPECT_FALSE(m_pBar->GetBackPic()->isVisible());
  for (const char* text : {"公告一", "公告二", "公告三"}) m_pBar->AddMessage(UTF8ToGB18030(text));
  EXPECT_TRUE(m_pBar->GetBackPic()->isVisible());
  EXPECT_EQ(RowText(0), "公告一");
  EXPECT_EQ(RowText(1), "公告二");
  EXPECT_EQ(m_pBar->GetMessages().size(), 3u);

  Step(0.5f, 2);
  EXPECT_FLOAT_EQ(X(0), start - 2 * width * 1.0f / 15);
  EXPECT_FLOAT_EQ(X(1), start) << "the second waits while the first is right of x = 0";
  // Two steps are done, so this stops at ticksToMiddle - 1, the last step with row 0 still right
  // of x = 0. With a width just under 400 the crossing comes just after 7.5 s: ticksToMiddle is 15
  // + 1 = 16 and 13 steps run here.
  Step(0.5f, ticksToMiddle - 3);
  EXPECT_GT(X(0), 0);
  EXPECT_FLOAT_EQ(X(1), start);
  Step(0.5f);  // row 0 passes x = 0 and row 1 starts in the same step
  EXPECT_LE(X(0), 0);
  EXPECT_LT(X(1), start);
  const float secondX = X(1);
  // The second message has moved since step ticksToMiddle, so at step 30 it is about halfway and
  // not yet past x = 0. That is why the third is on row 1 but still at the start.
  Step(0.5f, 30 - ticksToMiddle);  // 15 s: the first has left
  ASSERT_EQ(m_pBar->GetMessages().size(), 2u);
  EXPECT_EQ(RowText(0), "公告二");
  EXPECT_LT(X(0), secondX) << "the second goes on from where it was, on row 0";
  EXPECT_EQ(RowText(1), "公告三");
  EXPECT_FLOAT_EQ(X(1), start) << "the third enters on row 1";
  EXPECT_TRUE(Shown(1));

  // The second message started about 8 s in and the third about 7.5 s later, so the last one is
  // gone after roughly 31 s, well within the 45 s reached here.
  Step(0.5f, 60);
  EXPECT_TRUE(m_pBar->GetMessages().empty());
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(m_pBar->GetBackPic()->isVisible());
}

TEST_F(CenterMessageTopTest, OneMessageLeftHidesTheSecondRow) {
  m_pBar->AddMessage("a");
  m_pBar->AddMessage("b");
  m_pBar->RemoveFirstMessage();
  EXPECT_EQ(RowText(0), "b");
  EXPECT_FALSE(Shown(1));
  m_pBar->RemoveFirstMessage();
  // The queue is already empty here: one removal too many must leave the bar hidden.
  m_pBar->RemoveFirstMessage();
  EXPECT_FALSE(Shown(0));
}

TEST_F(CenterMessageTopTest, AMessageInTheNewPlayerMissionIsDropped) {
  m_Hooks.m_nMission = CSmUICenterMessageTop::kNoNoticeMission;
  m_pBar->AddMessage("a");
  EXPECT_TRUE(m_pBar->GetMessages().empty());
  EXPECT_FALSE(m_pBar->GetBackPic()->isVisible());
  m_Hooks.m_nMission = 101;
  m_pBar->AddMessage("a");
  // One and not two: the message refused earlier was dropped, not kept until the mission changed.
  EXPECT_EQ(m_pBar->GetMessages().size(), 1u);
}

TEST_F(CenterMessageTopTest, WaitingMessagesNeitherMoveNorExpire) {
  for (int i = 0; i < 1000; ++i) m_pBar->AddMessage(std::to_string(i));
  Step(1.0f);
  EXPECT_EQ(m_pBar->GetMessages().size(), 1000u);
  // Skips the two messages that are on rows. ASSERT_EQ stops at the first wrong entry instead of
  // reporting up to 998 of them.
  for (auto it = std::next(m_pBar->GetMessages().begin(), 2); it != m_pBar->GetMessages().end(); ++it) {
    ASSERT_EQ(it->m_fElapsed, 0);
  }
}

// Picks the effect players out of the node's direct children, in child order. The child array is
// null on a node that never had a child, hence the early return.
std::vector<CAtEffectPlayer*> Effects(gx::GxNode* node) {
  std::vector<CAtEffectPlayer*> effects;
  if (node->getChildren() == nullptr) return effects;
  for (gx::GxObject* child : *node->getChildren()) {
    if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) effects.push_back(effect);
  }
  return effects;
}

TEST_F(CenterMessageTopTest, TheServersEffectPlaysAtTheEffectPointWithTwoNumbers) {
  const TempFolder& folder = m_Stage.Resources();
  dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = 100;
  WriteEffects(folder, {{1, "marker.plist"}}, {{kEffect, {part}}});
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());

  SSimpleComMsg one;
  one.AddULong(kEffect);
  m_pBar->PlayEffect(one);
  EXPECT_TRUE(Effects(m_pBar).empty()) << "one number";
  // Copies the first message, so the two differ only in the added second number and that alone
  // decides whether the effect plays.
  SSimpleComMsg two = one;
  two.AddULong(1);
  m_pBar->PlayEffect(two);
  const std::vector<CAtEffectPlayer*> played = Effects(m_pBar);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->getPosition().x, 480);
}

TEST(CenterTopTest, TheNoticeBarBuildsFiveHiddenSlots) {
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  dialogkit::WriteImageset(stage.Resources());
  ASSERT_TRUE(stage.LoadImagesets());
  std::vector<SWnd> windows;
  for (int i = 0; i < CSmUICenterTop::kSlotCount; ++i) {
    // The first slot's windows carry no number and the others their index: slot 3 is main_up_pic3
    // and label_center_notice3, at y = 120.
    const std::string suffix = i == 0 ? "" : std::to_string(i);
    windows.push_back(Image("main_up_pic" + suffix, 0, 40 * i, 960, 40 * i + 40));
    windows.push_back(Text("label_center_notice" + suffix, 100, 40 * i, 800, 40 * i + 30));
  }
  dialogkit::WriteLayout(stage.Resources(), "ui_Center_top.layout", {Plain("center", 0, 0, 960, 200, windows)});
  auto* bar = stage.Add<CSmUICenterTop>(0);
  ASSERT_TRUE(bar->BuildDlg());
  for (int i = 0; i < CSmUICenterTop::kSlotCount; ++i) {
    ASSERT_NE(bar->GetSlot(i).m_pLabel, nullptr) << i;
    ASSERT_NE(bar->GetSlot(i).m_pPic, nullptr) << i;
    EXPECT_FALSE(bar->GetSlot(i).m_pPic->isVisible()) << i;
  }
}

}  // namespace
}  // namespace maintest
