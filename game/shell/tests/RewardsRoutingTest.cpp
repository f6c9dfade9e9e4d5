// The rewards' messages through the game layer's dispatcher: each record to
// its receiver or the game state; the battle-speed answer, the VIP day
// counter's bounds, the login-day claims by table and the texts shown as
// they came.
#include <string>
#include <vector>

#include "game/dialogs/activities/tests/RewardLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/tests/ItemBytes.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/shell/tests/FortuneOffer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"

namespace {

using namespace shelltest;

SSimpleComMsg Simple(std::vector<int> ints, std::vector<uint32_t> ulongs = {}, std::vector<std::string> strings = {},
                     std::vector<float> floats = {}) {
  SSimpleComMsg msg;
  msg.m_IntList = std::move(ints);
  msg.m_ULongList = std::move(ulongs);
  msg.m_StringList = std::move(strings);
  msg.m_FloatList = std::move(floats);
  return msg;
}

struct RewardsRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_Saved = g_GameData;
    m_SavedSpeed = gFormulaPara_Orlyx.m_fBattleSpeed;
  }
  void TearDown() override {
    g_GameData = m_Saved;
    gFormulaPara_Orlyx.m_fBattleSpeed = m_SavedSpeed;
    GameLayerStage::TearDown();
  }
  SGameData m_Saved;
  float m_SavedSpeed = 1;
};

// The reward ids of the layer's UI root's reward centre, in its order.
std::string RewardCentre(CSmGameLayer& game) {
  std::string ids;
  for (const SJiangLiInfo& reward : game.GetUIRoot().m_UIJiangLi.GetList()) {
    ids += (ids.empty() ? "" : " ") + std::to_string(reward.m_RewardID);
  }
  return ids;
}

// Each record reaches its receiver: the main screen's prizes (its prize
// button claims the first), reward-centre mark, vigor reward (its button
// tells the amount) and online-reward button, the reward centre's list and
// claims, and the box-opening text.
TEST_F(RewardsRouting, EachRecordReachesItsReceiver) {
  Connect();
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  CSmUIBase& root = m_pGame->GetUIRoot();
  dialogkit::CMainScreenWatch main(m_Bundle, root);
  const auto screen = [&main] { return (main.HasEffect("bt_JingJi") ? "marked " : "") + main.Shown(); };
  ASSERT_EQ(screen(), "bt_JingJi bt_VIP bt_VipShow");
  SSysPrizeCmd prizes;
  prizes.m_All.m_Items.resize(2);
  S_GS_C_JiangLiNumber number;
  number.m_ReadyCount = 3;
  S_GS_C_JiangLiList list;
  list.m_Rewards.resize(4);
  for (uint32_t i = 0; i < 4; ++i) list.m_Rewards[i].m_RewardID = 6 + i;
  // Claimed without a successor: it leaves the list.
  S_GS_C_JiangLiAward award;
  award.m_ClaimedID = 9;
  S_GS_C_Vigor vigor;
  vigor.m_VigorAmount = 20;
  SGodOnlineRewardAtrr online;
  online.m_Button = 2;
  online.m_TimeLeft = 60;
  S_GS_C_OpenBoxRt box;
  box.m_Text = "\xb1\xa6\xcf\xe4 %s%n";  // GBK "宝箱" and printf marks, shown as they are
  SCompensateExp exp;
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
    const char* centre;  // the reward centre's list after it
    std::string screen;  // the main screen's mark and buttons after it
  } cases[] = {
      {35185, RecordBytes(prizes), {}, "", "bt_JingJi bt_VIP bt_VipShow"},
      {36972, RecordBytes(exp), {}, "", "bt_JingJi bt_VIP bt_VipShow"},
      {37003, RecordBytes(number), {}, "", "marked bt_JingJi bt_VIP bt_VipShow"},
      {37004, RecordBytes(list), {"waiting hidden"}, "6 7 8 9", "marked bt_JingJi bt_VIP bt_VipShow"},
      {37005, RecordBytes(award), {"waiting hidden", "message 成就达成：，。"}, "6 7 8",
       "marked bt_JingJi bt_VIP bt_VipShow"},
      {37032, RecordBytes(vigor), {}, "6 7 8", "marked bt_JingJi RewardVigor_bt bt_VIP bt_VipShow"},
      {37095, RecordBytes(online), {}, "6 7 8", "marked bt_JingJi RewardVigor_bt bt_VIP bt_VipShow bt_OnlineReward_2"},
      {37106, RecordBytes(box), {"message 宝箱 %s%n"}, "6 7 8",
       "marked bt_JingJi RewardVigor_bt bt_VIP bt_VipShow bt_OnlineReward_2"},
  };
  WatchMessageBox();
  // The reward centre's list each time the waiting box hides: the box goes first.
  std::vector<std::string> centreAtHides;
  dialogkit::WatchShows(m_pGame->GetUIRoot().m_UIMessageWaiting, [&](bool shown) {
    if (!shown) centreAtHides.push_back(RewardCentre(*m_pGame));
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    m_pBox->Hide();  // the last case's message has gone
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, c.record));
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(RewardCentre(*m_pGame), c.centre);
    EXPECT_EQ(screen(), c.screen);
    // A record that cannot be read reaches nobody.
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, {99}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(RewardCentre(*m_pGame), c.centre);
    EXPECT_EQ(screen(), c.screen);
  }
  EXPECT_EQ(centreAtHides, (std::vector<std::string>{"", "6 7 8 9"}));
  EXPECT_EQ(g_GameData.m_VigorReward, 1);
  // The main screen counts the online reward's first second at once.
  EXPECT_TRUE(root.m_UIMain.IsOnlineRewardRunning());
  EXPECT_EQ(g_GameData.m_FuLiData.m_OnlineReward.m_TimeLeft, 59u);
  m_pBox->Hide();  // the claimed reward's notice
  events.clear();
  root.m_UIMain.OnRewardVigorClicked();
  EXPECT_EQ(events, Events{"message 恭喜你领取20体力, 每天中午12:00,下午6点均可领取一次！"});
  // With room in the bag, the prize button claims the first prize.
  const unsigned bagSize = GetItemCenter()->GetMaxItemNum();
  GetItemCenter()->SetBagSize(bagSize + 1);
  root.m_UIMain.OnSysPrizeClicked();
  GetItemCenter()->SetBagSize(bagSize);
  EXPECT_EQ(SentIds(2), (std::vector<uint16_t>{NMSG_C_GS_Vigor, NMSG_C_GS_SysPrizeCmd}));
}

TEST_F(RewardsRouting, TheSpeedFactorIsKeptAndAnsweredOnlyWhenItCame) {
  Connect();
  gFormulaPara_Orlyx.m_fBattleSpeed = 1;
  Dispatch(37014, RecordBytes(Simple({5})));
  EXPECT_EQ(gFormulaPara_Orlyx.m_fBattleSpeed, 1);
  Dispatch(37014, RecordBytes(Simple({}, {}, {}, {1.5f})));
  EXPECT_EQ(gFormulaPara_Orlyx.m_fBattleSpeed, 1.5f);
  ASSERT_EQ(SentIds(1), (std::vector<uint16_t>{30166}));
  EXPECT_EQ(conn->Messages()[0].payload, (nettest::Bytes{1, 0}));
}

// A counter inside the counters redraws the shown silver-for-ingots offer,
// which then tells the uses left by the kept counters.
TEST_F(RewardsRouting, ADayCounterInsideTheCountersRefreshesTheirDialogs) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  ASSERT_TRUE(BuildFortuneOffer(m_Bundle, root));
  root.m_UIZhaoCaiShenFuDlg.setVisible(true);
  S_GS_C_ZhaoCaiShenFu info;
  info.m_UsesLeft = 5;
  info.m_SilverBase = 1000;
  root.m_UIZhaoCaiShenFuDlg.SetZhaoCaiInfo(info);
  g_GameData.m_sVipInfo.m_Counters.assign(14, SNumDayCount());
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[3] = 2;
  const struct {
    int index;
    bool refreshed;
  } cases[] = {{-1, false}, {0, true}, {13, true}, {14, false}};
  for (const auto& c : cases) {
    // One use of the two taken behind the offer's back: only a redraw shows it.
    g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 0;
    root.m_UIZhaoCaiShenFuDlg.RefreshInfo();
    g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 1;
    events.clear();
    Dispatch(37016, RecordBytes(Simple({c.index, 1})));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(FortuneOffer(root), c.refreshed ? "今日免费 1 次\r\n获得：1000 银两" : "今日免费 2 次\r\n获得：1000 银两")
        << c.index;
  }
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 0;
  root.m_UIZhaoCaiShenFuDlg.RefreshInfo();
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 1;
  events.clear();
  Dispatch(37016, RecordBytes(Simple({0})));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(FortuneOffer(root), "今日免费 2 次\r\n获得：1000 银两");
  root.m_UIZhaoCaiShenFuDlg.cleanup();
  Dispatch(37019, RecordBytes(Simple({4, 250})));
  EXPECT_EQ(g_GameData.m_ExtraRunPrices.at(4), 250u);
}

// The sign-in record is kept, then the welfare dialog of the layer's UI root
// shows the login days and rolls; the chests' record is kept, then the
// chests are redrawn before its message shows.
TEST_F(RewardsRouting, TheWelfareKeepsItsRecordsThenRollsOrRedraws) {
  dialogkit::WriteImageset(m_Bundle);
  activitiestest::WriteRewardLayouts(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  CSmUIFuLiDlg& welfare = m_pGame->GetUIRoot().m_UIFuLiDlg;
  ASSERT_TRUE(welfare.BuildDlg());
  // The box's message tells whether the welfare's last chest could be
  // claimed when it showed.
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [this, &welfare](const std::string& text, bool) {
    gx::GxMenuItem* chest = welfare.GetMenuItem("bt_fuli_4");
    events.push_back("message " + text + (chest != nullptr && chest->isEnabled() ? ", chest 4 open" : ""));
  });
  gx::GxNode* roll = welfare.GetWindow("pic_fuli_background")->GetImage("gif_frame_image_0_1");
  // The item travels in its full form, then the sign-in part and the text.
  const wire::Bytes part = wire::Cat({wire::U16(1), wire::U16(0), wire::U16(1), wire::U16(0xFFFF), wire::U16(2),
                                      wire::I32(1), wire::U16(4), wire::Str("")});
  Dispatch(37093, wire::Cat({wire::GoodsItem(1, "sign"), part, wire::Str("t")}));
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_Days, 4);
  EXPECT_EQ(g_GameData.m_FuLiData.m_QianDao.m_Text, "t");
  EXPECT_EQ(std::string(welfare.GetLabel("login_day")->getString()), "4天");
  EXPECT_GT(roll->numberOfRunningActions(), 0u) << "the roll runs";
  EXPECT_FALSE(welfare.GetMenuItem("bt_fuli_4")->isEnabled());
  SGodFuLiFlag flag;
  flag.m_ChestStates[2] = 1;
  flag.m_ChestStates[4] = 1;
  flag.m_Message = "\xb3\xc9\xb9\xa6";  // GBK "成功"
  Dispatch(37094, RecordBytes(flag));
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_ChestStates[2], 1);
  EXPECT_EQ(events, (Events{"message 成功, chest 4 open"}));
  welfare.cleanup();
}

TEST_F(RewardsRouting, LoginDayClaimsMarkTheirTableAndShowTheDialog) {
  const struct {
    SSimpleComMsg msg;
    int table;  // the table that gets key 8, -1 none
    Events expected;
  } cases[] = {
      {Simple({}, {0, 8}), 0, {"login days shown"}},
      {Simple({}, {1, 8}), 1, {"login days shown"}},
      {Simple({}, {2, 8}, {"\xc1\xec\xc8\xa1"}), 2, {"login days shown", "tip 领取"}},
      {Simple({}, {3, 8}), -1, {"login days shown"}},
      {Simple({}, {2}, {"\xc1\xec\xc8\xa1"}), -1, {"tip 领取"}},
  };
  WatchTip();
  for (const auto& c : cases) {
    events.clear();
    g_GameData.m_sFuLiRewardInfoNewTotal = SFuliRewardInfoNewTotal();
    Dispatch(37097, RecordBytes(c.msg));
    for (int table = 0; table < 3; ++table) {
      EXPECT_EQ(g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[table].m_ClaimedKeys.count(8), table == c.table ? 1u : 0u)
          << c.table << " " << table;
    }
    EXPECT_EQ(events, c.expected) << c.table;
  }
}

TEST_F(RewardsRouting, TheLittleHelperListIsKeptWhole) {
  SLittleHelperInfo info;
  info.m_Helpers.resize(3);
  info.m_Helpers[1].m_Text1 = "boss";
  Dispatch(37101, RecordBytes(info));
  ASSERT_EQ(g_GameData.m_LittleHelperInfo.m_Helpers.size(), 3u);
  EXPECT_EQ(g_GameData.m_LittleHelperInfo.m_Helpers[1].m_Text1, "boss");
  Dispatch(37101, {1, 200});
  EXPECT_EQ(g_GameData.m_LittleHelperInfo.m_Helpers.size(), 3u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
