// The item-obtained display on the stepped scheduler: collection, bursts,
// the wait for a battle, and where the icons fly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmUIItemGetShowDlg.h"
#include "game/dialogs/heroes/tests/ItemGetShowLayout.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"

namespace {

constexpr float kFrame = 0.05f;

class ItemGetShow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    dialogkit::WriteImageset(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
  }
  // The display built from a layout of its icons, all but the one left out.
  void Build(int leftOut = -1) {
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_ItemGetShow.layout", dialog_test::ItemGetShowLayout(leftOut));
    m_pDlg = m_Stage.Add<CSmUIItemGetShowDlg>(40);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_Stage.Stepper().Start();
  }
  static SGLItemInfo Item(unsigned long long id) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = kItemKind_Goods;
    item.m_Panel = 0;
    item.m_Icon = 1;
    return item;
  }
  void Add(int count) {
    for (int i = 0; i < count; ++i) m_pDlg->AddShowItemInfo(Item(100 + m_nAdded++));
  }
  void Run(float seconds) { m_Stage.Stepper().Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }
  bool Shown(int icon) { return m_pDlg->GetIcon(icon)->isVisible(); }
  std::vector<bool> ShownIcons(int count) {
    std::vector<bool> shown;
    for (int i = 0; i < count; ++i) shown.push_back(Shown(i));
    return shown;
  }

  dialogkit::CDialogStage m_Stage;
  CSmUIItemGetShowDlg* m_pDlg = nullptr;
  int m_nAdded = 0;
};

// Three items within half a second: one burst from 0.8 s after the first,
// the icons 0.8 s apart.
TEST_F(ItemGetShow, ItemsOfHalfASecondShowAsOneBurst) {
  Build();
  Add(1);
  Run(0.25f);
  Add(1);
  Run(0.25f);
  Add(1);
  Run(0.3f);  // 0.8 s after the first: still counting
  EXPECT_EQ(ShownIcons(3), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(m_pDlg->GetQueuedCount(), 3u);
  // The burst starts within a frame or two; its icons come 0.8 s apart.
  Run(0.15f);
  EXPECT_EQ(m_pDlg->GetQueuedCount(), 0u);
  EXPECT_EQ(ShownIcons(3), (std::vector<bool>{true, false, false}));
  Run(0.85f);
  EXPECT_EQ(ShownIcons(3), (std::vector<bool>{true, true, false}));
  Run(0.8f);
  EXPECT_EQ(ShownIcons(3), (std::vector<bool>{true, true, true}));
}

TEST_F(ItemGetShow, IconsRiseAtTheMiddleAndFlyToTheTopLeftCorner) {
  Build();
  Add(1);
  Run(1.0f);
  gx::GxNode* icon = m_pDlg->GetIcon(0);
  EXPECT_FLOAT_EQ(icon->getPosition().x, 480);
  EXPECT_NEAR(icon->getPosition().y, 640 * 0.618f, 0.01f);
  EXPECT_GT(icon->getScale(), 0);
  Run(0.8f);  // full size, flying
  EXPECT_NEAR(icon->getScale(), 1.0f, 0.1f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(icon->getPosition().x, 0);
  EXPECT_FLOAT_EQ(icon->getPosition().y, 640);
  EXPECT_FALSE(icon->isVisible());
}

// Twenty items: fifteen icons play, five items are dropped.
TEST_F(ItemGetShow, ABurstShowsFifteenAtMost) {
  Build();
  Add(20);
  Run(0.9f);
  EXPECT_EQ(m_pDlg->GetQueuedCount(), 0u);
  for (int i = 0; i < CSmUIItemGetShowDlg::kIconCount; ++i) {
    EXPECT_EQ(m_pDlg->GetIcon(i)->numberOfRunningActions(), 2u) << i;
  }
  Run(0.8f * 14);
  EXPECT_TRUE(Shown(14));
}

// While a battle plays nothing counts; afterwards the items show 0.8 s later.
TEST_F(ItemGetShow, TheWaitForABattleHoldsTheTimer) {
  Build();
  m_pDlg->SetWaitFight(1);
  Add(2);
  Run(3);
  EXPECT_FLOAT_EQ(m_pDlg->GetShowTimer(), 0.8f);
  EXPECT_FALSE(Shown(0));
  m_pDlg->SetWaitFight(0);
  Run(0.75f);
  EXPECT_FALSE(Shown(0));
  Run(0.25f);
  EXPECT_TRUE(Shown(0));
}

TEST_F(ItemGetShow, AnAddAtTimerZeroRestartsItACountingOneIsNotExtended) {
  Build();
  Add(1);
  m_Stage.Stepper().Step(0.8f);
  EXPECT_FLOAT_EQ(m_pDlg->GetShowTimer(), 0);
  Add(1);
  EXPECT_FLOAT_EQ(m_pDlg->GetShowTimer(), 0.8f);
  m_Stage.Stepper().Step(0.5f);
  Add(1);
  EXPECT_NEAR(m_pDlg->GetShowTimer(), 0.3f, 1e-5f);
}

// A layout without one icon shows the others; a new burst while the last
// one flies reuses its icons from index 0, and the earlier burst's actions
// run on beside the new ones.
TEST_F(ItemGetShow, AMissingIconIsSkippedAndANewBurstLeavesTheEarlierActionsRunning) {
  Build(1);
  EXPECT_EQ(m_pDlg->GetIcon(1), nullptr);
  Add(3);
  Run(1.0f);
  // Icon 0 starts flying at 1.7 s; the next burst takes it at about 1.9 s.
  Add(1);
  Run(1.0f);
  EXPECT_EQ(m_pDlg->GetIcon(0)->numberOfRunningActions(), 4u) << "two of each burst";
  EXPECT_LT(m_pDlg->GetIcon(0)->getPosition().x, 480) << "the earlier flight goes on";
  Run(0.7f);
  EXPECT_TRUE(Shown(2));
}

}  // namespace
