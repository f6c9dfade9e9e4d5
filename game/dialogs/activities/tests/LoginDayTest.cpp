// The login-day rewards: the rows by the game state, the chest bar and its
// progress, the claim through the row's index and the item tips.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/activities/CSmUIFuLiNewDlg.h"
#include "game/dialogs/activities/tests/RewardsFixture.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"

namespace activitiestest {
namespace {

using dialogkit::CellWindow;

class LoginDayTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    g_GameData.m_sFuLiRewardInfoNewTotal = SFuliRewardInfoNewTotal();
    m_pDlg = NewDialog<CSmUIFuLiNewDlg>(16);
    m_pDlg->SetTips(m_pTips.get());
  }
  static SFuLiRewardInfoNew& Days() { return g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[2]; }
  // A reward day: its key, day number and item count.
  static void AddDay(uint32_t key, uint32_t day, int items) {
    Days().m_Requirements[key] = day;
    SShowItemMap<int>& shown = Days().m_Rewards[key];
    for (int i = 0; i < items; ++i) {
      SShowItemInfo item;
      item.m_Item.m_ExcelID = 100 + i;
      item.m_Item.m_Kind = i == 1 ? 3 : i == 2 ? 1 : 2;  // a gem second, equipment third
      item.m_Item.m_Icon = 1;
      item.m_Count = 2;
      shown[static_cast<uint32_t>(i)] = item;
    }
  }
  CSmUIXMLBase* Row(unsigned i) { return CellWindow(m_pDlg->GetScrollWindow("ScrollItems"), i); }
  // The eight chests: "+" claimed, "k" reached, "-" grey; then the position.
  std::string Chests() {
    std::string marks;
    for (int c = 0; c < 8; ++c) {
      const std::string n = std::to_string(c);
      marks += Shown(m_pDlg->FindWnd("bt_baoxiang" + n))     ? "+"
               : Shown(m_pDlg->FindWnd("bt_k_baoxiang" + n)) ? "k"
               : Shown(m_pDlg->FindWnd("bt_h_baoxiang" + n)) ? "-"
                                                             : "?";
    }
    for (int c = 0; c < 8; ++c) {
      if (Shown(m_pDlg->FindWnd("pic_sanjiao" + std::to_string(c)))) marks += " at " + std::to_string(c);
    }
    return marks;
  }
  float Bar() { return m_pDlg->FindWnd("pic_changtiao_2")->getScaleX(); }

  CSmUIFuLiNewDlg* m_pDlg = nullptr;
};

TEST_F(LoginDayTest, RowsShowTheirDayItemsAndClaimState) {
  AddDay(10, 1, 8);
  AddDay(20, 2, 1);
  AddDay(30, 9, 0);
  Days().m_ClaimedKeys[10] = 0;
  Days().m_Progress = 1;
  m_pDlg->ShowDlg();
  ASSERT_TRUE(m_pDlg->isVisible());
  CSmUIXMLBase* first = Row(0);
  CSmUIXMLBase* second = Row(1);
  CSmUIXMLBase* third = Row(2);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(TextOf(first->GetLabel("lab_tianshu_1")), "第一天");
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(Shown(first->GetMenuItem("gold" + std::to_string(j)))) << j;
  EXPECT_FALSE(Shown(first->GetMenuItem("bt_lingqu")));
  EXPECT_TRUE(Shown(first->FindWnd("lab_YiLinQu")));
  EXPECT_EQ(TextOf(second->GetLabel("lab_tianshu_1")), "第二天");
  EXPECT_TRUE(Shown(second->GetMenuItem("gold0")));
  EXPECT_FALSE(Shown(second->GetMenuItem("gold1")));
  // Day 2 is not reached after one login day: the grey picture.
  EXPECT_TRUE(Shown(second->GetMenuItem("bt_lingqu")));
  EXPECT_TRUE(Shown(getChildByName(second->GetMenuItem("bt_lingqu"), "pic_LingQu_hui")));
  EXPECT_FALSE(Shown(getChildByName(second->GetMenuItem("bt_lingqu"), "pic_LingQu")));
  EXPECT_EQ(TextOf(third->GetLabel("lab_tianshu_1")), "第一天");
  Days().m_Progress = 2;
  m_pDlg->ShowDlg();
  EXPECT_TRUE(Shown(getChildByName(Row(1)->GetMenuItem("bt_lingqu"), "pic_LingQu")));
  EXPECT_FALSE(Shown(getChildByName(Row(1)->GetMenuItem("bt_lingqu"), "pic_LingQu_hui")));
}

TEST_F(LoginDayTest, ChestsAndProgressFollowTheClaimedKeys) {
  const struct {
    const char* name;
    std::vector<std::pair<uint32_t, uint32_t>> days;  // key, day
    std::vector<uint32_t> claimed;
    uint32_t progress;
    std::string chests;
    float bar;
  } cases[] = {
      {"no data", {}, {}, 5, "--------", 0},
      {"nothing claimed", {{1, 1}, {2, 2}, {3, 3}}, {}, 2, "kk------", 0},
      {"first claimed", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {1}, 3, "+kk----- at 0", 0.25f},
      {"last key not a row", {{1, 1}, {2, 2}}, {1, 77}, 1, "+------- at 1", 1},
      {"days 0 and 9", {{1, 0}, {2, 9}, {3, 3}}, {1, 2}, 9, "--k----- at 1", 2.0f / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Days() = SFuLiRewardInfoNew();
    for (const auto& [key, day] : c.days) AddDay(key, day, 1);
    for (uint32_t key : c.claimed) Days().m_ClaimedKeys[key] = 0;
    Days().m_Progress = c.progress;
    m_pDlg->ShowDlg();
    EXPECT_EQ(Chests(), c.chests);
    EXPECT_FLOAT_EQ(Bar(), c.bar);
  }
}

// An item hides the equipment tip, equipment the item tip, and a gem's tip
// 320 points lower hides neither.
TEST_F(LoginDayTest, AClaimSendsTheRowsKeyAndItemsOpenTheirTips) {
  AddDay(10, 1, 3);
  AddDay(20, 5, 2);
  m_pDlg->ShowDlg();
  Sent();
  // A grey button asks as well: the server decides.
  m_pDlg->menuCallback(Row(1)->GetMenuItem("bt_lingqu"));
  EXPECT_EQ(SentMsgs(), (Msgs{{32007, wire::Cat({wire::U8(2), wire::U32(20)})}}));
  m_pEquipTip->setVisible(true);
  m_pDlg->menuCallback(Row(0)->GetMenuItem("gold0"));
  EXPECT_TRUE(m_pItemTip->isVisible());
  EXPECT_EQ(m_pItemTip->getPosition().y, 440);
  EXPECT_FALSE(m_pEquipTip->isVisible());
  m_pDlg->menuCallback(Row(0)->GetMenuItem("gold1"));
  EXPECT_TRUE(m_pGemTip->isVisible());
  EXPECT_EQ(m_pGemTip->getPosition().y, 120);
  EXPECT_TRUE(m_pItemTip->isVisible()) << "a gem hides no other tip";
  m_pDlg->menuCallback(Row(0)->GetMenuItem("gold2"));
  EXPECT_TRUE(m_pEquipTip->isVisible());
  EXPECT_EQ(m_pEquipTip->getPosition().y, 440);
  EXPECT_FALSE(m_pItemTip->isVisible());
  EXPECT_TRUE(m_pGemTip->isVisible());
  // A button outside a row finds no index and sends nothing.
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace activitiestest
