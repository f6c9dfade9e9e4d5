// The reward row: its button and labels from the stored progress, an
// exchange's costs and confirmation, the claim request, the item icons and
// their tips, and the compact row.
#include "game/dialogs/activities/CSmUIDynamicActivityRewardSub.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/protocol/tests/WireBytes.h"
#include "gx/menus/GxMenuItem.h"

namespace activitiestest {
namespace {

// The one activity all these tests use. It reappears as the first number of the claim request.
constexpr uint32_t kActivity = 7;
// Handed to Sub by Exchange in place of a number, before the real costs are written in.
constexpr uint32_t kNoCost = 0xFFFFFFFF;

// The fixture keeps one built row and drives it through Show, which replaces the definition and
// the progress in g_GameData and refreshes the row. The small readers below turn the button and
// labels into strings, so a whole state can be compared in one table line.
class RewardRowTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    MakeRoot();  // whose message box asks
    m_pRow = m_Stage.Add<CSmUIDynamicActivityRewardSub>();
    ASSERT_TRUE(m_pRow->BuildDlg());
  }
  // The row of sub-entry `sub` (of an activity whose first sub-entry is
  // `first`), refreshed against the progress.
  void Show(const SExcelDynamicActivitySubInfo& sub, const SDynamicActivityData* progress,
            const SExcelDynamicActivitySubInfo* first = nullptr) {
    std::vector<SExcelDynamicActivitySubInfo> subs;
    // The first sub-entry decides the condition kind for the whole activity. Without a separate
    // one, the shown sub-entry is itself the first and its own kind counts, as the exchange tests
    // rely on.
    if (first != nullptr) subs.push_back(*first);
    subs.push_back(sub);
    g_GameData.m_sDynamicActivityGroup[kActivity] = Definition(kActivity, "a", 0, subs);
    // Drops what an earlier Show in the same test stored, so that a null progress truly means no
    // record.
    g_GameData.m_sDynamicActivityPlayerDataMng.Clear();
    if (progress != nullptr) g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities[kActivity] = *progress;
    m_pRow->SetDesc(sub.m_Description);
    m_pRow->SetActivityID(kActivity);
    m_pRow->SetSubID(sub.m_Values[0]);
    // Comes last, as it works from the activity and sub-entry IDs set just before.
    m_pRow->RefreshState();
  }
  // Both maps are keyed by sub-entry ID: done holds the server's flag, claims the number of
  // rewards already taken.
  static SDynamicActivityData Progress(int count, std::map<uint32_t, int> done, std::map<uint32_t, int> claims) {
    SDynamicActivityData data;
    data.m_ActivityID = kActivity;
    data.m_Progress = count;
    data.m_SubStates = std::move(done);
    data.m_ClaimCounts = std::move(claims);
    return data;
  }
  // Builds sub-entry 4 of kind 20 with a limit of one claim. Each cost is a pair of resource kind
  // and amount, written from value 3 on: {1, 100}, {2, 20} fills values 3 to 6 with 1, 100, 2 and
  // 20. Five pairs end at value 12; a sixth would overwrite value 13, which marks a display-only
  // row.
  static SExcelDynamicActivitySubInfo Exchange(std::vector<std::pair<uint32_t, uint32_t>> costs) {
    SExcelDynamicActivitySubInfo sub = Sub(4, 20, kNoCost, 0, 1);
    for (size_t i = 0; i < costs.size(); ++i) {
      sub.m_Values[3 + 2 * i] = costs[i].first;
      sub.m_Values[4 + 2 * i] = costs[i].second;
    }
    return sub;
  }
  gx::GxMenuItem* Claim() { return m_pRow->GetMenuItem("bt_GetReward"); }
  // A hidden label reads as "-", so stale text under it cannot pass for a shown state.
  std::string State() { return Shown(m_pRow->GetLabel("lbl_CompleteState")) ? TextOf(m_pRow->GetLabel("lbl_CompleteState")) : "-"; }
  gx::_gxColor3B StateColour() { return m_pRow->GetLabel("lbl_CompleteState")->getColor(); }
  std::string Claims() { return Shown(m_pRow->GetLabel("lbl_GetNumState")) ? TextOf(m_pRow->GetLabel("lbl_GetNumState")) : "-"; }
  std::string Button() {
    if (!Shown(Claim())) return "no button";
    return Claim()->isEnabled() ? "enabled" : "disabled";
  }

  CSmUIDynamicActivityRewardSub* m_pRow = nullptr;
};

bool SameColour(const gx::_gxColor3B& a, const gx::_gxColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(RewardRowTest, GoalRowsShowProgressClaimsAndTheServersDoneFlag) {
  const SExcelDynamicActivitySubInfo kindZero = Sub(1, 0, 10, 0, 1);
  // The server's flag, not the count, opens the button: 10 of 10 with flag 0 stays disabled, while
  // 3 of 10 with flag 1 is enabled. One claim uses up a limit of 1 and removes the button. With a
  // limit of 3 it stays, and the claims label appears as 1/3.
  const struct {
    SExcelDynamicActivitySubInfo sub;
    SDynamicActivityData progress;
    std::string button, state, claims;
  } cases[] = {
      {Sub(2, 0, 10, 0, 1), Progress(5, {}, {}), "disabled", "进度：5/10", "-"},
      {Sub(2, 0, 10, 0, 1), Progress(10, {{2, 1}}, {}), "enabled", "已完成", "-"},
      {Sub(2, 0, 10, 0, 1), Progress(10, {{2, 0}}, {}), "disabled", "已完成", "-"},
      {Sub(2, 0, 10, 0, 1), Progress(10, {{2, 1}}, {{2, 1}}), "no button", "奖励已领取", "-"},
      {Sub(2, 0, 10, 0, 3), Progress(3, {{2, 1}}, {{2, 1}}), "enabled", "进度：3/10", "领取数：1/3"},
  };
  for (const auto& c : cases) {
    Show(c.sub, &c.progress, &kindZero);
    EXPECT_EQ(Button(), c.button) << c.state;
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(Claims(), c.claims);
    // A goal costs nothing, so there is no question to ask before its claim.
    EXPECT_TRUE(m_pRow->GetConfirmText().empty());
  }
  // Reads the label as the last case left it, the only one in the table that shows the claims.
  EXPECT_TRUE(SameColour(m_pRow->GetLabel("lbl_GetNumState")->getColor(), gx::_gxColor3B{178, 178, 0}));
  // The condition kind is the first sub-entry's: kind 4 takes number 4.
  const SExcelDynamicActivitySubInfo kindFour = Sub(1, 4, 0, 0, 1);
  const SDynamicActivityData three = Progress(3, {}, {});
  // The sub-entry carries both 10 and 6, so the text shows which of the two was taken as the
  // target.
  Show(Sub(2, 0, 10, 6, 1), &three, &kindFour);
  EXPECT_EQ(State(), "进度：3/6");
  EXPECT_TRUE(SameColour(StateColour(), gx::_gxColor3B{0, 178, 0}));
}

TEST_F(RewardRowTest, ALimitOfZeroOrNoProgressHidesTheButtonAndLeavesTheLabels) {
  const SDynamicActivityData progress = Progress(5, {{2, 1}}, {});
  // Puts a known text on the label first, as the two refreshes below must leave it alone.
  Show(Sub(2, 0, 10, 0, 1), &progress);
  ASSERT_EQ(State(), "进度：5/10");
  Show(Sub(2, 0, 10, 0, 0), &progress);
  EXPECT_EQ(Button(), "no button");
  EXPECT_EQ(State(), "进度：5/10");
  // Here the definition is fine again and only the progress record is lacking.
  Show(Sub(2, 0, 10, 0, 1), nullptr);
  EXPECT_EQ(Button(), "no button");
  EXPECT_EQ(State(), "进度：5/10");
}

TEST_F(RewardRowTest, AnAffordableExchangeAsksWithItsCostsAndOkSendsTheClaim) {
  // The player holds exactly the two costs, which must be enough.
  m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 100;
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 20;
  Show(Exchange({{1, 100}, {2, 20}}), nullptr);
  const SDynamicActivityData none = Progress(0, {}, {});
  Show(Exchange({{1, 100}, {2, 20}}), &none);
  EXPECT_EQ(Button(), "enabled");
  EXPECT_EQ(State(), "已完成");
  m_pRow->OnGetRewardClicked();
  // The closing " ?" in the log marks a box that asks for an answer, unlike a plain notice.
  // Nothing may be sent until OK is given.
  ASSERT_EQ(m_Log, (Log{"message 兑换该奖励将会消耗[银两:100，元宝:20]，是否确认进行兑换？ ?"}));
  EXPECT_TRUE(Sent().empty());
  AnswerOk();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 32072);
  // The request carries the activity ID and then the sub-entry ID, each as 32 bits.
  EXPECT_EQ(sent[0].m_Payload, wire::Cat({wire::U32(kActivity), wire::U32(4)}));
}

TEST_F(RewardRowTest, AnExchangeThePlayerCannotPayWaitsForTheDoneFlagAndThenClaimsWithoutAsking) {
  // Half of the 100 silver the exchange costs.
  m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 50;
  const SDynamicActivityData none = Progress(0, {}, {});
  Show(Exchange({{1, 100}}), &none);
  EXPECT_EQ(Button(), "disabled");
  EXPECT_EQ(State(), "未完成");
  EXPECT_TRUE(SameColour(StateColour(), gx::_gxColor3B{128, 0, 0}));
  // The flag for sub-entry 4 now opens the button although the player still has only 50 silver.
  const SDynamicActivityData done = Progress(0, {{4, 1}}, {});
  Show(Exchange({{1, 100}}), &done);
  EXPECT_EQ(Button(), "enabled");
  m_pRow->OnGetRewardClicked();
  // The claim goes out at once, with no question about costs.
  EXPECT_TRUE(m_Log.empty());
  ASSERT_EQ(Sent().size(), 1u);
}

TEST_F(RewardRowTest, AResourceKindThreeCostNamesNothingAndIsAffordable) {
  const SDynamicActivityData none = Progress(0, {}, {});
  // Kind 3 is neither the silver of kind 1 nor the ingots of kind 2: it does not block the
  // exchange and adds nothing to the question.
  Show(Exchange({{3, 500}}), &none);
  EXPECT_EQ(Button(), "enabled");
  EXPECT_TRUE(m_pRow->GetConfirmText().empty());
}

TEST_F(RewardRowTest, SevenItemsShowFiveIconsWhoseTipsFollowTheKeyOrder) {
  std::map<uint32_t, SShowItemInfo> rewards;
  // The keys go in out of order, and the map sorts them. Keys 10 to 50 get the five icons, and 60
  // and 70 get none.
  for (uint32_t key : {70u, 10u, 30u, 20u, 60u, 50u, 40u}) {
    rewards[key].m_Item.m_ExcelID = key * 10;
    rewards[key].m_Item.m_Kind = 2;
    rewards[key].m_Count = 3;
  }
  roletest::WriteTipFixtures(m_Stage.Resources());
  const dialogkit::CBackdropRoot root(m_Stage, {13, 14});
  m_pRow->SetRewards(rewards);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(m_pRow->GetMenuItem("bt_rewardItem_" + std::to_string(i)))) << i;
  m_pRow->OnRewardItemClicked(m_pRow->GetMenuItem("bt_rewardItem_2"));
  CSmUIItemTip* tip = dialogkit::ShownItemTip(root.UI());
  ASSERT_NE(tip, nullptr);
  // Button 2 stands for the third smallest key, 30, whose item ID is 30 * 10 = 300.
  EXPECT_EQ(tip->GetItemInfo().m_ExcelID, 300u);
  for (const char* button : {"bt_equip", "bt_unequip", "bt_use", "bt_drop", "bt_sell"}) {
    EXPECT_FALSE(IsShownNode(tip->GetMenuItem(button))) << button << ": view only";
  }
  // A shorter set on the same row must also hide the icons left over from the longer one.
  m_pRow->SetRewards({{5, rewards[10]}});
  EXPECT_TRUE(Shown(m_pRow->GetMenuItem("bt_rewardItem_0")));
  EXPECT_FALSE(Shown(m_pRow->GetMenuItem("bt_rewardItem_1")));
}

TEST_F(RewardRowTest, ARewardsTipOfAnyKindStandsAtOnePlace) {
  roletest::WriteTipFixtures(m_Stage.Resources());
  const dialogkit::CBackdropRoot root(m_Stage, {13, 14});
  // Kind 1 opens the equipment tip and kind 2 a different one, yet both must stand at the same
  // point.
  for (const uint8_t kind : {2, 1}) {
    SCOPED_TRACE(kind);
    std::map<uint32_t, SShowItemInfo> rewards;
    rewards[1].m_Item.m_ExcelID = 100;
    rewards[1].m_Item.m_Kind = kind;
    rewards[1].m_Count = 1;
    m_pRow->SetRewards(rewards);
    m_pRow->OnRewardItemClicked(m_pRow->GetMenuItem("bt_rewardItem_0"));
    CSmUIItemTip* tip = dialogkit::ShownItemTip(root.UI());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip == &root.UI().m_UIEquipTip, kind == 1);
    EXPECT_EQ(tip->getPosition().x, 350);
    EXPECT_EQ(tip->getPosition().y, 200);
  }
}

// A caller hands the tip an item alone; an item that is not one of the
// row's shown rewards has no opener, so the equipment tip keeps every touch.
TEST_F(RewardRowTest, TheTipTakesTheItemAlone) {
  roletest::WriteTipFixtures(m_Stage.Resources());
  const dialogkit::CBackdropRoot root(m_Stage, {13, 14});
  SShowItemInfo item;
  item.m_Item.m_ExcelID = 500;
  item.m_Item.m_Kind = 1;
  item.m_Count = 1;
  // No rewards were set on the row, so the tip has to work from the passed item alone.
  m_pRow->ShowRewardItemTip(item);
  ASSERT_TRUE(root.UI().m_UIEquipTip.isVisible());
  EXPECT_EQ(root.UI().m_UIEquipTip.GetItemInfo().m_ExcelID, 500u);
  EXPECT_EQ(root.UI().m_UIEquipTip.getPosition().x, 350);
  EXPECT_EQ(root.UI().m_UIEquipTip.getPosition().y, 200);
}

TEST_F(RewardRowTest, ADisplayOnlySubEntryIsACompactRowWithoutButton) {
  SExcelDynamicActivitySubInfo sub = Sub(2, 0, 10, 0, 1);
  // Value 13 makes the sub-entry display-only. The progress would otherwise enable the button, so
  // its absence can only come from this value.
  sub.m_Values[13] = 1;
  const SDynamicActivityData progress = Progress(10, {{2, 1}}, {});
  Show(sub, &progress);
  CSmLabel* desc = m_pRow->GetLabel("lbl_desc");
  EXPECT_EQ(Button(), "no button");
  // The compact row is the description plus 32, and the label sits at 16, half of that.
  EXPECT_FLOAT_EQ(m_pRow->getContentSize().height, desc->getContentSize().height + 32);
  EXPECT_FLOAT_EQ(desc->getPositionY(), 16);
  // Switching the same row back must restore the full layout, which is 100 higher and has the
  // label at 124.
  sub.m_Values[13] = 0;
  Show(sub, &progress);
  EXPECT_FLOAT_EQ(m_pRow->getContentSize().height, desc->getContentSize().height + 132);
  EXPECT_FLOAT_EQ(desc->getPositionY(), 124);
}

TEST_F(RewardRowTest, ARowWithoutActivityIgnoresItsButton) {
  // Show was not called, so the row has no activity ID yet.
  m_pRow->OnGetRewardClicked();
  // Called directly as well, because the request itself must refuse to go out, not just the click
  // handler.
  m_pRow->SendGetReward();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace activitiestest
