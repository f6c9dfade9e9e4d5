// The silver-for-ingots dialog: its offer by free exchanges and cost, the
// gain by the silver factor (rounded, held in the int range), the use
// button's refusals and requests, and its touch filter.
#include <climits>

#include "game/data/TextConvert.h"
#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"
#include "game/dialogs/activities/CSmUIZhaoCaiShenFuDlg.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/VipRecords.h"
#include "gx/input/GxTouch.h"

namespace activitiestest {
namespace {

class SilverForIngotsTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    WatchMessageBox(*m_Root);
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedFactors = g_GameData.m_sPlayerDynamicActivityCoff;
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_find_money_dlg.layout",
                           {Plain("find_money", 300, 200, 660, 440,
                                  {Image("pic_tree", 20, 20, 260, 180), Text("fond_money_text_1", 20, 180, 340, 230),
                                   Button("shiyong_bt", 260, 20, 340, 60), Button("close_bt", 320, 0, 360, 20)})});
    m_Players.m_Own.m_CharInfo.m_Slot = 0;
    m_pDlg = NewDialog<CSmUIZhaoCaiShenFuDlg>();
  }
  void TearDown() override {
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_sPlayerDynamicActivityCoff = m_SavedFactors;
    ActivitiesTest::TearDown();
  }
  // Free exchanges left today through the VIP counter 13.
  static void SetFree(uint16_t left) {
    g_GameData.m_sVipInfo.m_Counters.assign(14, SNumDayCount());
    g_GameData.m_sVipInfo.m_Counters[13].m_Values[3] = 5;
    g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = static_cast<uint16_t>(5 - left);
  }
  static void SetFactor(float factor) { g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[2] = factor; }
  static S_GS_C_ZhaoCaiShenFu Info(uint16_t left, uint16_t cost, uint32_t base) {
    S_GS_C_ZhaoCaiShenFu info;
    info.m_UsesLeft = left;
    info.m_IngotCost = cost;
    info.m_SilverBase = base;
    return info;
  }
  std::string Offer() { return TextOf(m_pDlg->GetLabel("fond_money_text_1")); }
  bool OfferIs(uint8_t r, uint8_t g, uint8_t b) {
    const gx::_gxColor3B colour = m_pDlg->GetLabel("fond_money_text_1")->getColor();
    return colour.r == r && colour.g == g && colour.b == b;
  }

  // The UI root that the recharge offer and the VIP privileges the refusal
  // lead to go through; its message box is watched.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSmUIZhaoCaiShenFuDlg* m_pDlg = nullptr;
  SPlayerVIPInfo m_SavedVip;
  SPlayerCoff m_SavedFactors;
};

TEST_F(SilverForIngotsTest, TheOfferShowsFreeExchangesInGreenAndTheCostInWhite) {
  const struct {
    uint16_t free, cost;
    uint32_t base;
    float factor;
    const char* offer;
    bool green;
  } cases[] = {
      {2, 10, 1000, 1.0f, "今日免费 2 次\r\n获得：1000 银两", true},
      {0, 10, 1001, 1.5f, "消耗：10 元宝\r\n获得：1502 银两", false},
      // Beyond the int range the gain stays at its edge.
      {0, 10, 4000000000u, 2.0f, "消耗：10 元宝\r\n获得：2147483647 银两", false},
  };
  for (const auto& c : cases) {
    SetFree(c.free);
    SetFactor(c.factor);
    m_pDlg->SetZhaoCaiInfo(Info(3, c.cost, c.base));
    EXPECT_EQ(Offer(), c.offer);
    EXPECT_TRUE(c.green ? OfferIs(0, 181, 48) : OfferIs(255, 255, 255)) << c.offer;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SilverForIngotsTest, TheGainIsTheBaseBeforeAnyFactorAndNeverWraps) {
  const struct {
    uint32_t base;
    float factor;
    int gain;
  } cases[] = {{1000, 1.0f, 1000}, {1001, 1.5f, 1502}, {UINT32_MAX, 1.0f, INT_MAX}, {7, 0.5f, 4}, {0, 3.0f, 0}};
  for (const auto& c : cases) {
    SetFactor(c.factor);
    m_pDlg->SetZhaoCaiInfo(Info(1, 10, c.base));
    EXPECT_EQ(m_pDlg->GetSilverGain(), c.gain) << c.base << " x " << c.factor;
  }
}

TEST_F(SilverForIngotsTest, TheTreeCarriesTheSilverFactorBadge) {
  ASSERT_EQ(g_DynamicActivityCoffMap.count(2), 1u);
  EXPECT_EQ(g_DynamicActivityCoffMap.at(2)->getParent(), m_pDlg->GetImage("pic_tree"));
}

TEST_F(SilverForIngotsTest, TooFewIngotsOfferTheRechargeAndSendNothing) {
  SetFree(0);
  m_pDlg->SetZhaoCaiInfo(Info(3, 10, 1000));
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 9;
  m_pDlg->OnUse();
  EXPECT_EQ(m_Log, (Log{"message 您的元宝不够，前去购买？ ?"}));
  EXPECT_TRUE(Sent().empty());
  AnswerOk();
  // The root's recharge, opened as from the main screen, asks for its price
  // list behind the waiting box.
  EXPECT_EQ(m_Log.back(), "waiting");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_PayRequest);
  EXPECT_EQ(m_Root->m_UIPayDlg.GetFrom(), CSmUIPayDlg::kFromMain);
  EXPECT_EQ(m_pDlg->GetInfo().m_UsesLeft, 3);
}

TEST_F(SilverForIngotsTest, EachUseAsksTheServerOnceAndConfirmsWhatItCosts) {
  const struct {
    uint16_t free, usesLeft;
    long long ingots;
    const char* message;
  } cases[] = {
      {0, 3, 10, "message 消耗元宝：10， 获取1000银两"},
      // The last free exchange is still confirmed as free.
      {1, 3, 0, "message 免费获取1000银两"},
      {0, 0, 10, "message 今日使用次数已用完，请明天再来，或提升VIP级别以获得更多的使用次数。是否前往提升VIP等级? ?"},
  };
  for (const auto& c : cases) {
    SetFree(c.free);
    m_pDlg->SetZhaoCaiInfo(Info(c.usesLeft, 10, 1000));
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = c.ingots;
    ClearLog();
    // The box takes no message while the last case's notice shows: it has
    // floated away.
    m_pBoxWatch->Hide();
    m_pDlg->OnUse();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.message;
    EXPECT_EQ(sent[0].m_nId, 31907);
    EXPECT_EQ(sent[0].m_Payload, wire::U8(0));
    EXPECT_EQ(m_Log, (Log{c.message}));
    EXPECT_EQ(m_pDlg->GetInfo().m_UsesLeft, c.usesLeft == 0 ? 0 : c.usesLeft - 1);
  }
  // None left: the question's OK goes to the VIP privileges.
  m_Root->m_UINewVipRightsShow.setVisible(false);
  AnswerOk();
  EXPECT_TRUE(m_Root->m_UINewVipRightsShow.isVisible());
}

TEST_F(SilverForIngotsTest, WithoutAValidCharacterTheRequestGoesOutUnconfirmed) {
  SetFree(2);
  m_pDlg->SetZhaoCaiInfo(Info(3, 10, 1000));
  m_Players.m_Own.m_CharInfo.m_Slot = 255;
  m_pDlg->OnUse();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_EQ(m_pDlg->GetInfo().m_UsesLeft, 3);
}

TEST_F(SilverForIngotsTest, OnlyTouchesOnItsWindowAreClaimedAndNoneWhileHidden) {
  gx::GxTouch inside;
  inside.setTouchInfo(0, 480, 640 - 320);
  gx::GxTouch outside;
  outside.setTouchInfo(1, 100, 640 - 100);
  EXPECT_FALSE(m_pDlg->gxTouchBegan(&inside, nullptr));
  m_pDlg->setVisible(true);
  EXPECT_TRUE(m_pDlg->gxTouchBegan(&inside, nullptr));
  EXPECT_FALSE(m_pDlg->gxTouchBegan(&outside, nullptr));
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(SilverForIngotsTest, AnUnbuiltDialogRefreshesNothing) {
  auto* unbuilt = m_Stage.Add<CSmUIZhaoCaiShenFuDlg>(8);
  unbuilt->RefreshInfo();
  unbuilt->SetZhaoCaiInfo(Info(1, 2, 3));
  EXPECT_EQ(unbuilt->GetInfo().m_SilverBase, 3u);
  EXPECT_EQ(unbuilt->GetLabel("fond_money_text_1"), nullptr);
}

}  // namespace
}  // namespace activitiestest
