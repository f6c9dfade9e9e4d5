// The rewards' messages through the game layer's dispatcher: each record to
// its receiver or the game state; the battle-speed answer, the VIP day
// counter's bounds, the login-day claims by table and the texts shown as
// they came.
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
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
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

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

TEST_F(RewardsRouting, EachRecordReachesItsReceiver) {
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
  } cases[] = {
      {35185, RecordBytes(prizes), {"system prizes 2"}, ""},
      {36972, RecordBytes(exp), {}, ""},
      {37003, RecordBytes(number), {"rewards mark 3"}, ""},
      {37004, RecordBytes(list), {"waiting hidden"}, "6 7 8 9"},
      {37005, RecordBytes(award), {"waiting hidden", "message 成就达成：，。"}, "6 7 8"},
      {37032, RecordBytes(vigor), {"vigor reward 20"}, "6 7 8"},
      {37095, RecordBytes(online), {"online reward 2"}, "6 7 8"},
      {37106, RecordBytes(box), {"message 宝箱 %s%n"}, "6 7 8"},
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
    // A record that cannot be read reaches nobody.
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, {99}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(RewardCentre(*m_pGame), c.centre);
  }
  EXPECT_EQ(centreAtHides, (std::vector<std::string>{"", "6 7 8 9"}));
  EXPECT_EQ(g_GameData.m_VigorReward, 1);
  EXPECT_EQ(g_GameData.m_FuLiData.m_OnlineReward.m_TimeLeft, 60u);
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

TEST_F(RewardsRouting, ADayCounterInsideTheCountersRefreshesTheirDialogs) {
  g_GameData.m_sVipInfo.m_Counters.resize(2);
  const struct {
    int index;
    bool refreshed;
  } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    events.clear();
    Dispatch(37016, RecordBytes(Simple({c.index, 7})));
    EXPECT_EQ(events, c.refreshed ? Events{"vip counters"} : Events{}) << c.index;
  }
  events.clear();
  Dispatch(37016, RecordBytes(Simple({0})));
  EXPECT_TRUE(events.empty());
  Dispatch(37019, RecordBytes(Simple({4, 250})));
  EXPECT_EQ(g_GameData.m_ExtraRunPrices.at(4), 250u);
}

TEST_F(RewardsRouting, TheWelfareKeepsItsRecordsThenRollsOrRedraws) {
  // The item travels in its full form, then the sign-in part and the text.
  const wire::Bytes part = wire::Cat({wire::U16(1), wire::U16(0), wire::U16(1), wire::U16(0xFFFF), wire::U16(2),
                                      wire::I32(1), wire::U16(4), wire::Str("")});
  WatchMessageBox();
  Dispatch(37093, wire::Cat({wire::GoodsItem(1, "sign"), part, wire::Str("t")}));
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_Days, 4);
  EXPECT_EQ(g_GameData.m_FuLiData.m_QianDao.m_Text, "t");
  SGodFuLiFlag flag;
  flag.m_ChestStates[2] = 1;
  flag.m_Message = "\xb3\xc9\xb9\xa6";  // GBK "成功"
  Dispatch(37094, RecordBytes(flag));
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_ChestStates[2], 1);
  EXPECT_EQ(events, (Events{"sign-in roll", "welfare chests", "message 成功"}));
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
