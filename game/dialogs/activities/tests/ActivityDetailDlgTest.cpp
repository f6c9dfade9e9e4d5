// The activity detail panel: its titles, its reward slots and their tips, and
// the enter button, which without the permission only explains.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/activities/CSmUIActivityDetailDlg.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/activities/tests/LotteryFixture.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace activitiestest;

class ActivityDetailDlgTest : public LotteryTest {
 protected:
  void SetUp() override {
    LotteryTest::SetUp();
    m_pDlg = NewDialog<CSmUIActivityDetailDlg>(8);
    m_pDlg->SetItemTips(m_pTips.get());
    // The fixture's UI root, whose activity window the enter button leads to.
    Root().m_UIActivitySelWnd.CSmUIXMLBase::setVisible(false);  // as the loading steps leave it
  }
  void TearDown() override {
    g_bActivityDetailCanEnter = false;
    g_nActivityDetailID = -1;
    g_BattlePresentMng.SetActivityID(-1);
    LotteryTest::TearDown();
  }

  CSmUIActivityDetailDlg* m_pDlg = nullptr;
};

TEST_F(ActivityDetailDlgTest, TheTitlesAreSetAndTheValuesKeepTheLayoutsTexts) {
  m_pDlg->setVisible(true);
  const char* titles[] = {"活动名称:", "活动时间:", "活动要求:", "每日次数:", "活动消耗:", "活动描述:", "活动奖励:"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TextOf(m_pDlg->GetLabelByIndex(i)), titles[i]) << i;
  for (int i = 7; i < 12; ++i) EXPECT_EQ(TextOf(m_pDlg->GetLabelByIndex(i)), "value " + std::to_string(i)) << i;
  EXPECT_EQ(m_pDlg->GetLabelByIndex(12), nullptr) << "a picture is no text";
  EXPECT_EQ(m_pDlg->GetLabelByIndex(13), nullptr);
  EXPECT_EQ(m_pDlg->GetLabelByIndex(-1), nullptr);
}

TEST_F(ActivityDetailDlgTest, ShowingStandsOnTheSmallBackgroundUnderTheBarAndEveryRewardSlotHidden) {
  m_pDlg->SetRewardItem(0, Prize(1, 2));
  m_pDlg->setVisible(true);
  EXPECT_EQ(Backdrop(), "small");
  // The background's own call to the bar, which stays up.
  EXPECT_EQ(m_Log, (Log{"bar shown checked"}));
  for (int slot = 0; slot < CSmUIActivityDetailDlg::kSlotCount; ++slot) {
    EXPECT_FALSE(m_pDlg->GetRewardSlot(slot)->isVisible()) << slot;
  }
  ClearLog();
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(Backdrop(), "hidden");
  EXPECT_EQ(m_Log, (Log{"bar shown checked"})) << "the background's";
}

TEST_F(ActivityDetailDlgTest, ARewardSlotShowsItsItemsTipAboveIt) {
  gx::GxMenuItem* slot = m_pDlg->GetRewardSlot(2);
  const gx::GxPoint at = slot->getPosition();
  m_pDlg->menuCallback(slot);
  EXPECT_FALSE(m_pItemTip->isVisible()) << "no item for the slot";
  EXPECT_FALSE(m_pEquipTip->isVisible());
  m_pDlg->SetRewardItem(2, Prize(7, 1));
  m_pDlg->menuCallback(slot);
  ASSERT_TRUE(m_pEquipTip->isVisible());
  EXPECT_TRUE(m_pEquipTip->getPosition().equals(gx::GxPoint(at.x, at.y + 200)));
  m_pDlg->SetRewardItem(2, Prize(8, 5));
  m_pDlg->menuCallback(slot);
  ASSERT_TRUE(m_pItemTip->isVisible());
  EXPECT_EQ(m_pItemTip->GetItemInfo().m_ItemID, 8u);
  EXPECT_TRUE(m_pItemTip->getPosition().equals(gx::GxPoint(at.x, at.y + m_pItemTip->getContentSize().height + 50)));
}

// A caller hands the tip an item, a slot button and the slot: the tip
// stands over that button; without a button it shows where it was.
TEST_F(ActivityDetailDlgTest, TheTipOfAnItemStandsOverTheSlotButtonGiven) {
  gx::GxMenuItem* slot = m_pDlg->GetRewardSlot(4);
  const gx::GxPoint at = slot->getPosition();
  m_pDlg->ShowRewardItemTip(Prize(9, 5), slot, 4);
  ASSERT_TRUE(m_pItemTip->isVisible());
  EXPECT_EQ(m_pItemTip->GetItemInfo().m_ItemID, 9u);
  const gx::GxPoint placed(at.x, at.y + m_pItemTip->getContentSize().height + 50);
  EXPECT_TRUE(m_pItemTip->getPosition().equals(placed));
  m_pDlg->ShowRewardItemTip(Prize(10, 5), nullptr, 6);
  EXPECT_EQ(m_pItemTip->GetItemInfo().m_ItemID, 10u);
  EXPECT_TRUE(m_pItemTip->getPosition().equals(placed));
}

TEST_F(ActivityDetailDlgTest, EnterExplainsWithoutThePermissionAndOpensTheActivityWithIt) {
  m_pDlg->setVisible(true);
  ClearLog();
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("btn_enter"));
  EXPECT_EQ(m_Log, Log{"message 不满足此活动的条件，无法进行活动!"});
  EXPECT_TRUE(m_pDlg->isVisible());
  g_bActivityDetailCanEnter = true;
  g_nActivityDetailID = 10006;
  g_BattlePresentMng.SetActivityID(-1);
  ClearLog();
  Sent();
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("btn_enter"));
  // The detail closes, its background first (which gives the top bar
  // back); the activity window enters the activity, closing on its
  // background without touching the top bar, and asks for the activity's
  // stages.
  EXPECT_EQ(m_Log, Log{"bar shown checked"}) << "the detail's background's";
  EXPECT_EQ(Backdrop(), "hidden");
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(g_BattlePresentMng.GetActivityID(), 10006);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30207);
}

TEST_F(ActivityDetailDlgTest, WithoutItsLayoutTheDialogStaysEmpty) {
  m_Stage.Resources().write("Images/ui_datafiles/layouts/ui_activity_detail_dlg.layout", "not a layout");
  auto* empty = m_Stage.Add<CSmUIActivityDetailDlg>(8);
  EXPECT_FALSE(empty->BuildDlg());
  empty->setVisible(true);
  EXPECT_EQ(empty->GetLabelByIndex(0), nullptr);
  EXPECT_EQ(empty->GetRewardSlot(0), nullptr);
}

}  // namespace
