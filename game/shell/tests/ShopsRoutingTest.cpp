// The home's answers, the pets' speech and rewards, the wish seeds, the
// recharge dialog's records, the monthly card's and the packages' and the
// mall's answers through the game layer's dispatcher.
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/ShowWatch.h"

#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/tests/ItemBytes.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace {

using namespace shelltest;

std::vector<uint8_t> HomeAnswer(uint8_t type, bool show, bool refresh) {
  SPlayerWishTreeInfoCmd record;
  record.m_Command = type;
  record.m_bShow = show;
  record.m_bData = refresh;
  record.m_ReleasesLeft = 3;
  return RecordBytes(record);
}

TEST_F(GameLayerStage, HomeAnswersHideTheWaitingBoxAndReachTheHomeByType) {
  const struct {
    uint8_t type;
    bool show, refresh;
    Events after;
  } cases[] = {
      {0, false, true, {"home slots 3", "home shown"}},
      {0, true, true, {"home slots 3", "home shown"}},
      {0, true, false, {"home shown"}},
      {0, false, false, {}},
      {1, false, false, {"home answer 1"}},
      {2, false, false, {"home answer 2"}},
      {3, false, false, {"home answer 3"}},
      {4, true, true, {"home answer 4"}},
      {5, true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.show * 10 + c.refresh);
    events.clear();
    ASSERT_TRUE(Dispatch(NMSG_GS_C_PlayerWishTreeInfo, HomeAnswer(c.type, c.show, c.refresh)));
    Events expected{"waiting hidden"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(events, expected);
  }
  events.clear();
  EXPECT_TRUE(Dispatch(NMSG_GS_C_PlayerWishTreeInfo, {1}));
  EXPECT_TRUE(events.empty());
}

// What the home's dialogs of the layer's UI root hold: the seed selection's
// seeds, the wish tree's seeds by id and the reward viewer's rows.
std::string HomeDialogs(CSmUIBase& root) {
  return "seeds " + std::to_string(root.m_UIWishSeedSelectDlg.GetSeeds().size()) + "/" +
         std::to_string(root.m_UIWishTreeDlg.GetSeedMap().size()) + ", rewards " +
         std::to_string(root.m_UIHomeRewardViewer.GetRows().size());
}

// The seeds reach the seed selection and the wish tree once the waiting box
// is hidden; a shown reward fills the viewer and shows it.
TEST_F(GameLayerStage, SeedsSpeechAndRewardsReachTheirDialogs) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  SWishSeedInfoCmd seeds;
  seeds.m_nSeedCount = 2;
  seeds.m_Seeds.resize(2);
  seeds.m_Seeds[0].m_SeedID = 1;
  seeds.m_Seeds[1].m_SeedID = 2;
  SHomePetSpeekCmd speech;
  speech.m_FirstID = 500;
  speech.m_SecondID = 510;
  SHomePetRewardCmd shown;
  shown.m_Command = 1;
  shown.m_Reward.m_Items.resize(2);
  shown.m_Reward.m_Items[0].m_Kind = 1;
  shown.m_Reward.m_Items[1].m_Kind = 2;
  SHomePetRewardCmd kept = shown;
  kept.m_Command = 0;
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
    const char* held;
  } cases[] = {
      {NMSG_GS_C_WishSeedInfo, RecordBytes(seeds), {"waiting hidden"}, "seeds 2/2, rewards 0"},
      {NMSG_GS_C_HomePetSpeek, RecordBytes(speech), {"speech 500 510"}, "seeds 2/2, rewards 0"},
      {NMSG_GS_C_HomePetReward, RecordBytes(shown), {"home rewards shown"}, "seeds 2/2, rewards 2"},
      {NMSG_GS_C_HomePetReward, RecordBytes(kept), {}, "seeds 2/2, rewards 2"},
      {NMSG_GS_C_WishSeedInfo, {1}, {}, "seeds 2/2, rewards 2"},
      {NMSG_GS_C_HomePetReward, {1}, {}, "seeds 2/2, rewards 2"},
  };
  std::string atHide;
  dialogkit::WatchShows(root.m_UIMessageWaiting, [&](bool show) {
    if (!show) atHide = HomeDialogs(root);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, c.record));
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(HomeDialogs(root), c.held);
  }
  EXPECT_EQ(atHide, "seeds 0/0, rewards 0") << "the waiting box hides before the seeds arrive";
}

TEST_F(GameLayerStage, ThePriceListMonthCardAndRechargesReachTheRechargeDialogAndAnOrderNumberEndsTheWait) {
  SGS2CC_Pay_RequestRt list;
  list.m_Rows.resize(3);
  SCS2GS_QueryGetPointRT credited;
  credited.m_Charges.resize(2);
  SCS2C_PayWo_Request_OrderNumRt order;
  order.m_strText1 = "20261215-0001";
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
  } cases[] = {
      {NMSG_GS_C_PayOffer, RecordBytes(list), {"month card 3"}},
      {NMSG_GS_C_PayList, RecordBytes(list), {"price list 3"}},
      {NMSG_GS_C_QueryGetPoint, RecordBytes(credited), {"recharges 2"}},
      {NMSG_GS_C_PayList, {1}, {}},
      {NMSG_GS_C_QueryGetPoint, {1}, {}},
      // The order number of a payment whose page the buy opened: it only
      // ends the wait; one that cannot be read is dropped.
      {NMSG_CS_C_PAY_OrderNumRt, RecordBytes(order), {"waiting hidden"}},
      {NMSG_CS_C_PAY_OrderNumRt, {1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, c.record));
    EXPECT_EQ(events, c.expected);
  }
}

std::vector<uint8_t> MallAnswer(uint8_t command, uint16_t result, int first, int second, int goods = 2) {
  SMallGoodsInfoCmd record;
  record.m_Command = command;
  record.m_Result = result;
  record.m_FirstInt = first;
  record.m_SecondInt = second;
  record.m_nGoodsCount = goods;
  record.m_Goods.resize(static_cast<size_t>(goods));
  return RecordBytes(record);
}

// A list reaches the layer's UI root's mall, which takes the waiting box
// down; one that answers an opening then shows the mall, a refresh does not.
// A purchase answer takes the waiting box down, then counts the purchase,
// offers the recharge or says the day's purchases are used up.
TEST_F(GameLayerStage, MallAnswersReachTheMallByCommandAndResult) {
  WatchMessageBox();
  const CSmUIMallDlg& mall = m_pGame->GetUIRoot().m_UIMallDlg;
  size_t goodsAtShow = 0;
  dialogkit::WatchShows(m_pGame->GetUIRoot().m_UIMallDlg, [&](bool show) {
    if (show) goodsAtShow = mall.GetGoods().size();
  });
  const struct {
    std::vector<uint8_t> record;
    Events expected;
  } cases[] = {
      {MallAnswer(0, 0, -1, 0), {"waiting hidden", "mall shown"}},
      {MallAnswer(0, 0, 1, 0, 3), {"waiting hidden"}},
      {MallAnswer(1, 0, 12, 3), {"waiting hidden", "bought 12 x3"}},
      {MallAnswer(1, 2, 12, 3), {"waiting hidden", "recharge? 您的元宝不够，前去购买？"}},
      {MallAnswer(1, 3, 12, 3), {"waiting hidden", "message 今日购买次数已用完，提升VIP等级可以增加购买次数。"}},
      {MallAnswer(1, 7, 12, 3), {"waiting hidden"}},
      {MallAnswer(2, 0, -1, 0), {}},
      {{1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.expected));
    events.clear();
    ASSERT_TRUE(Dispatch(NMSG_GS_C_MallGoodsInfo, c.record));
    EXPECT_EQ(events, c.expected);
    // The opening's two goods were there when it showed; the refresh's three stay.
    EXPECT_EQ(goodsAtShow, 2u);
    EXPECT_EQ(mall.GetGoods().size(), (&c == cases ? 2u : 3u));
  }
}

TEST_F(GameLayerStage, TheMonthlyCardsRecordAndDayListTakeDownTheWaitingBox) {
  SGS2CC_Keeping_Init card;
  card.m_Price = 30;
  SGS2CC_Keeping_Open open;
  open.m_Keeping.m_bOpen = 1;
  open.m_Keeping.m_Days = 4;
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
  } cases[] = {
      {NMSG_GS_C_KeepingInit, RecordBytes(card), {"card price 30", "waiting hidden"}},
      {NMSG_GS_C_KeepingOpen, RecordBytes(open), {"waiting hidden", "card day 4"}},
      {NMSG_GS_C_KeepingInit, {1}, {}},
      {NMSG_GS_C_KeepingOpen, {1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    ASSERT_TRUE(Dispatch(c.id, c.record));
    EXPECT_EQ(events, c.expected);
  }
}

// Package contents as the server sends them: the kind, then one package of
// the id (kind 1) or ten, each without contents.
std::vector<uint8_t> PackageBytes(uint8_t kind, uint32_t id) {
  const wire::Bytes one = wire::Cat({wire::U32(id), wire::GoodsItem(1, "pkg"), wire::U16(0)});
  return wire::Cat({wire::U8(kind), wire::Repeat(one, kind == 1 ? 1 : SGS2CC_PackageIncludeRt::kLevelCount)});
}

// The VIP packages replace the kept ones; the first-payment package is not kept.
TEST_F(GameLayerStage, PackageContentsAreKeptButTheFirstPaymentPackage) {
  const SGS2CC_PackageIncludeRt saved = g_GameData.m_PackageInclude;
  g_GameData.m_PackageInclude = SGS2CC_PackageIncludeRt();
  const struct {
    uint8_t kind;
    uint32_t package;
    uint32_t kept;
  } cases[] = {{2, 11, 11}, {1, 12, 11}, {3, 13, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    events.clear();
    ASSERT_TRUE(Dispatch(NMSG_GS_C_PackageIncludeRt, PackageBytes(c.kind, c.package)));
    EXPECT_EQ(events, Events{"waiting hidden"});
    EXPECT_EQ(g_GameData.m_PackageInclude.m_Levels[9].m_PackageID, c.kept);
  }
  events.clear();
  ASSERT_TRUE(Dispatch(NMSG_GS_C_PackageIncludeRt, {2}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(g_GameData.m_PackageInclude.m_Kind, 3);
  g_GameData.m_PackageInclude = saved;
}

}  // namespace
