// The reward centre: the list's order and rows, the claims and their results,
// the money labels and the background that follows its visibility.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/activities/CSmUIJiangLi.h"
#include "game/dialogs/activities/tests/RewardsFixture.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeEffect.h"
#include "gx/labels/GxLabelBMFont.h"

namespace activitiestest {
namespace {

using dialogkit::CellWindow;

// Name and description derive from the ID ("r7", "d7"), so a test can tell from a label which
// reward a row shows. The defaults give an ordinary reward at 3 of 10, and the reached flag alone
// decides whether it can be claimed.
SJiangLiInfo Reward(uint32_t id, bool reached, uint8_t kind = 1, uint32_t current = 3, uint32_t target = 10) {
  SJiangLiInfo reward;
  reward.m_RewardID = id;
  reward.m_Kind = kind;
  reward.m_Name = "r" + std::to_string(id);
  reward.m_Description = "d" + std::to_string(id);
  reward.m_Icon = 5;
  reward.m_Reached = reached ? 1 : 0;
  reward.m_CurrentValue = current;
  reward.m_TargetValue = target;
  return reward;
}

// The fixture adds the UI root, whose message box writes to the log, and one reward centre dialog.
// Tests feed it through SetList or OnAward and then read back its list, its rows, the log and the
// sent messages.
class RewardCentreTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    MakeRoot();  // whose message box tells the player
    m_pDlg = NewDialog<CSmUIJiangLi>(2);
  }
  std::vector<uint32_t> Ids() {
    std::vector<uint32_t> ids;
    for (const SJiangLiInfo& reward : m_pDlg->GetList()) ids.push_back(reward.m_RewardID);
    return ids;
  }
  // Looks the row up anew on each call, so it can be used again after the list has changed.
  CSmUIXMLBase* Row(unsigned i) { return CellWindow(m_pDlg->GetScrollWindow("scroll_list"), i); }

  CSmUIJiangLi* m_pDlg = nullptr;
};

TEST_F(RewardCentreTest, ClaimableRewardsComeFirstEachGroupInReceivedOrder) {
  m_pDlg->SetList({Reward(1, false), Reward(2, true), Reward(3, false), Reward(4, true)});
  // The reached rewards 2 and 4 move ahead of 1 and 3, and neither pair changes its inner order.
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{2, 4, 1, 3}));
  CSmUIXMLBase* claimable = Row(0);
  // Row 2 is the first one after the two claimable rewards, so it shows reward 1.
  CSmUIXMLBase* waiting = Row(2);
  ASSERT_TRUE(claimable && waiting);
  EXPECT_EQ(TextOf(claimable->GetLabel("label_ActivityName")), "r2");
  EXPECT_EQ(TextOf(claimable->GetLabel("label_ActivityDescribe")), "d2");
  EXPECT_EQ(TextOf(claimable->GetLabel("label_JinDu")), "进度：3/10");
  EXPECT_TRUE(Shown(claimable->GetMenuItem("bt_ActivityEnter")));
  EXPECT_NE(claimable->GetMenuItem("bt_ActivityEnter")->getChildByTag(kStandCircleEffectTag), nullptr);
  EXPECT_FALSE(Shown(claimable->GetLabel("label_Doing")));
  EXPECT_FALSE(Shown(waiting->GetMenuItem("bt_ActivityEnter")));
  EXPECT_TRUE(Shown(waiting->GetLabel("label_Doing")));
}

TEST_F(RewardCentreTest, RankingRewardsShowTheRankWithinTheirLimit) {
  // The limits are inclusive: kind 19 shows ranks up to 100 and kind 21 up to 10000, and one rank
  // further reads as unranked. Kind 20 lies between them but is no ranking, so 10001 is shown as
  // plain progress.
  const struct {
    uint8_t kind;
    uint32_t rank;
    const char* text;
  } cases[] = {{19, 100, "进度：100名/5名"}, {19, 101, "进度：未上榜"}, {21, 10000, "进度：10000名/5名"},
               {21, 10001, "进度：未上榜"}, {20, 10001, "进度：10001/5"}};
  for (const auto& c : cases) {
    m_pDlg->SetList({Reward(1, false, c.kind, c.rank, 5)});
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(TextOf(Row(0)->GetLabel("label_JinDu")), c.text) << static_cast<int>(c.kind) << " " << c.rank;
  }
}

TEST_F(RewardCentreTest, AClaimAsksWithItsIdUnlessTheBagIsFull) {
  m_pDlg->SetList({Reward(7, true), Reward(8, false)});
  // With no room in the bag the claim stops at a message and no request goes out.
  m_Items.SetBagSize(0);
  m_pDlg->menuCallback(Row(0)->GetMenuItem("bt_ActivityEnter"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_Log, Log{"message 背包空间不足，可能造成新得到道具的遗失，请清理背包空间！"});
  m_Items.SetBagSize(5);
  ClearLog();
  m_pDlg->menuCallback(Row(0)->GetMenuItem("bt_ActivityEnter"));
  EXPECT_EQ(SentMsgs(), (Msgs{{31904, wire::U32(7)}}));
  EXPECT_EQ(m_Log, Log{"waiting"});
}

TEST_F(RewardCentreTest, AClaimResultReplacesItsRowOrRemovesTheLast) {
  m_pDlg->SetList({Reward(1, true), Reward(2, false)});
  S_GS_C_JiangLiAward award;
  award.m_ClaimedID = 1;
  // The follow-up takes the place of reward 1 instead of being sorted in again or appended.
  award.m_FollowUp = Reward(11, false);
  m_pDlg->OnAward(award);
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{11, 2}));
  // The message names the claimed reward, so its texts must be taken before the follow-up
  // overwrites them.
  EXPECT_EQ(m_Log, Log{"message 成就达成：r1，d1。"});
  EXPECT_EQ(TextOf(Row(0)->GetLabel("label_ActivityName")), "r11");
  ClearLog();
  // A result for an ID that is not in the list changes nothing and says nothing.
  award.m_ClaimedID = 99;
  m_pDlg->OnAward(award);
  EXPECT_TRUE(m_Log.empty());
  m_pDlg->SetList({Reward(3, true)});
  award.m_ClaimedID = 3;
  // A default reward as the follow-up means there is none, so the claimed entry is removed.
  award.m_FollowUp = SJiangLiInfo();
  m_pDlg->OnAward(award);
  EXPECT_TRUE(m_pDlg->GetList().empty());
  ASSERT_NE(Row(0), nullptr);
  // The row window outlives the last reward and is only hidden.
  EXPECT_FALSE(Row(0)->isVisible());
}

TEST_F(RewardCentreTest, ItsVisibilityTakesTheBackgroundAndTheBarOnce) {
  // Must come before ShowDlg, or the first show of the background would be missing from the log.
  RecordFullBackground();
  m_pDlg->RequestList();
  m_pDlg->ShowDlg();
  EXPECT_EQ(SentMsgs(), (Msgs{{31903, {}}}));
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("close_bt"));
  // Hides the dialog a second time after its close button. The log below must not gain another
  // pair of lines from it.
  m_pDlg->setVisible(false);
  // The background hides the bar as it shows (the bar ignores the checked
  // show it asks for first, under the background), then the dialog hides it;
  // each gives it back as it hides.
  EXPECT_EQ(m_Log, (Log{"waiting", "full background", "bar hidden", "bar hidden", "full background hidden",
                        "bar shown checked", "bar shown checked"}));
  // The reward centre's own tab is disabled while the dialog is the page on view.
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_JiangLi")->isEnabled());
  EXPECT_FALSE(Shown(m_pDlg->GetMenuItem("bt_Mail")));
}

TEST_F(RewardCentreTest, TheMoneyLabelsShowTheOwnIngotsAndSilver) {
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 19999;
  m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 25000;
  m_pDlg->RefreshMoney();
  EXPECT_EQ(std::string(m_pDlg->GetLabelBMFont("lab_YuanBao_Numb")->getString()), "19999");
  // Silver is shortened to units of ten thousand with the rest dropped, so 25000 gives 2, while
  // 19999 ingots above are written in full.
  EXPECT_EQ(std::string(m_pDlg->GetLabelBMFont("lab_YinLiang_Numb")->getString()), "2万");
}

}  // namespace
}  // namespace activitiestest
