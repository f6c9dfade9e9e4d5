// The home's answers, the pets' speech and rewards, the wish seeds, the
// recharge dialog's records, the monthly card's and the packages' and the
// mall's answers through the game layer's dispatcher.
#include <optional>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/shops/tests/VipLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TableCells.h"

#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/tests/ItemBytes.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace shelltest;

// A home record of a type: the five slots, slot k growing k; an answer to an
// action names slot 2 and carries its pet of the type's kind, growing 10 ×
// the type.
std::vector<uint8_t> HomeAnswer(uint8_t type, bool show, bool refresh) {
  SPlayerWishTreeInfoCmd record;
  record.m_Command = type;
  record.m_bShow = show;
  record.m_bData = refresh;
  record.m_ReleasesLeft = 3;
  for (int k = 0; k < SPlayerWishTreeInfoCmd::kPetCount; ++k) {
    record.m_Pets[k].m_Slot = k;
    record.m_Pets[k].m_Growth = k;
  }
  if (type != 0) {
    record.m_Slot = 2;
    record.m_Pets[0].m_Slot = 2;
    record.m_Pets[0].m_PetKind = type;
    record.m_Pets[0].m_Growth = 10 * type;
    record.m_Pets[0].m_GrowthTarget = 100;
  }
  return RecordBytes(record);
}

// The pet the layer's UI root's home holds in slot 2.
std::string HomeSlot(CSmGameLayer& game) {
  const SHomePetInfo& pet = game.GetUIRoot().m_UIHome.GetPet(2);
  return "kind " + std::to_string(pet.m_PetKind) + " growth " + std::to_string(pet.m_Growth);
}

// The home takes its slots before it shows, and each answer by its type:
// a plant gives the slot its pet, a feed its growth, a harvest and a
// release their pet; another type reaches nothing.
TEST_F(GameLayerStage, HomeAnswersHideTheWaitingBoxAndReachTheHomeByType) {
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [](const std::string&, bool) {});
  std::string slotAtShow;
  dialogkit::WatchShows(m_pGame->GetUIRoot().m_UIHome, [&](bool shown) {
    if (shown) slotAtShow = HomeSlot(*m_pGame);
  });
  const struct {
    uint8_t type;
    bool show, refresh;
    Events after;
    const char* slot;  // slot 2 of the home after it
  } cases[] = {
      {0, false, true, {"home shown"}, "kind -1 growth 2"},
      {0, true, true, {"home shown"}, "kind -1 growth 2"},
      {0, true, false, {"home shown"}, "kind -1 growth 2"},
      {0, false, false, {}, "kind -1 growth 2"},
      {1, false, false, {}, "kind 1 growth 10"},
      {2, false, false, {}, "kind 1 growth 20"},
      {3, false, false, {}, "kind 3 growth 30"},
      {4, true, true, {}, "kind 4 growth 40"},
      {5, true, true, {}, "kind 4 growth 40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.show * 10 + c.refresh);
    events.clear();
    slotAtShow.clear();
    box.Hide();
    ASSERT_TRUE(Dispatch(NMSG_GS_C_PlayerWishTreeInfo, HomeAnswer(c.type, c.show, c.refresh)));
    Events expected{"waiting hidden"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(events, expected);
    EXPECT_EQ(HomeSlot(*m_pGame), c.slot);
    if (!c.after.empty()) EXPECT_EQ(slotAtShow, c.slot) << "the slots are taken before the home shows";
  }
  events.clear();
  EXPECT_TRUE(Dispatch(NMSG_GS_C_PlayerWishTreeInfo, {1}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(HomeSlot(*m_pGame), "kind 4 growth 40");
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
      {NMSG_GS_C_HomePetSpeek, RecordBytes(speech), {}, "seeds 2/2, rewards 0"},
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
  // The pets speak the texts of the speech's range, its first and its last.
  dialogkit::WriteTextTable(m_Bundle, {{500, "早上好"}, {510, "晚安"}});
  for (const auto& [draw, text] : {std::pair{0, "早上好"}, std::pair{2147483647, "晚安"}}) {
    CScriptedRandom draws({draw});
    EXPECT_EQ(GB18030ToUTF8(root.m_UIHome.PickSpeechText()), text);
  }
  dialogkit::WriteTextTable(m_Bundle, {});
}

// The monthly card's product is the list's first row; the price list opens
// the recharge dialog; the credited recharges are told in a message.
TEST_F(GameLayerStage, ThePriceListMonthCardAndRechargesReachTheRechargeDialogAndAnOrderNumberEndsTheWait) {
  shopstest::WriteLayouts(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  CSmUIPayDlg& pay = m_pGame->GetUIRoot().m_UIPayDlg;
  dialogkit::WatchShows(pay, [this](bool shown) {
    if (shown) events.push_back("recharge shown");
  });
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [this](const std::string& text, bool) {
    events.push_back("message " + text);
  });
  SGS2CC_Pay_RequestRt list;
  list.m_Rows.resize(3);
  list.m_Rows[0].m_ID = 77;
  SCS2GS_QueryGetPointRT credited;
  credited.m_Charges.resize(2);
  for (SChargeRMBInfo& charge : credited.m_Charges) {
    charge.m_Amount = 6;
    charge.m_ChargeID = 1;
    charge.m_Ingots = 60;
  }
  SCS2C_PayWo_Request_OrderNumRt order;
  order.m_strText1 = "20261215-0001";
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
  } cases[] = {
      {NMSG_GS_C_PayOffer, RecordBytes(list), {}},
      // The price list and the credits hide the waiting box whoever showed it.
      {NMSG_GS_C_PayList, RecordBytes(list), {"waiting hidden", "recharge shown", "waiting hidden"}},
      {NMSG_GS_C_QueryGetPoint,
       RecordBytes(credited),
       {"waiting hidden", "waiting hidden", "message 接收到2笔充值，充值金额12元，得到120元宝。"}},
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
    box.Hide();
  }
  EXPECT_EQ(pay.GetMonthCardItem().m_ID, 77u);
  pay.cleanup();
}

std::vector<uint8_t> MallAnswer(uint8_t command, uint16_t result, int first, int second, int goods = 2) {
  SMallGoodsInfoCmd record;
  record.m_Command = command;
  record.m_Result = result;
  record.m_FirstInt = first;
  record.m_SecondInt = second;
  record.m_nGoodsCount = goods;
  record.m_Goods.resize(static_cast<size_t>(goods));
  record.m_Goods[1].m_GoodsID = 12;
  return RecordBytes(record);
}

// A list reaches the layer's UI root's mall, which takes the waiting box
// down; one that answers an opening then shows the mall, a refresh does not.
// A purchase answer takes the waiting box down, then counts the purchase,
// offers the recharge (OK and Cancel) or says the day's purchases are used up.
TEST_F(GameLayerStage, MallAnswersReachTheMallByCommandAndResult) {
  const CSmUIMallDlg& mall = m_pGame->GetUIRoot().m_UIMallDlg;
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [this](const std::string& text, bool okCancel) {
    events.push_back((okCancel ? "question " : "message ") + text);
  });
  size_t goodsAtShow = 0;
  dialogkit::WatchShows(m_pGame->GetUIRoot().m_UIMallDlg, [&](bool show) {
    if (show) goodsAtShow = mall.GetGoods().size();
  });
  const struct {
    std::vector<uint8_t> record;
    Events expected;
    int bought;  // the purchases of goods 12 the mall counts after it
  } cases[] = {
      {MallAnswer(0, 0, -1, 0), {"waiting hidden", "mall shown"}, 0},
      {MallAnswer(0, 0, 1, 0, 3), {"waiting hidden"}, 0},
      {MallAnswer(1, 0, 12, 3), {"waiting hidden"}, 3},
      {MallAnswer(1, 2, 12, 3), {"waiting hidden", "question 您的元宝不够，前去购买？"}, 3},
      {MallAnswer(1, 3, 12, 3), {"waiting hidden", "message 今日购买次数已用完，提升VIP等级可以增加购买次数。"}, 3},
      {MallAnswer(1, 7, 12, 3), {"waiting hidden"}, 3},
      {MallAnswer(2, 0, -1, 0), {}, 3},
      {{1}, {}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.expected));
    events.clear();
    box.Hide();
    ASSERT_TRUE(Dispatch(NMSG_GS_C_MallGoodsInfo, c.record));
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(mall.GetGoods()[1].m_BoughtCount, c.bought);
    // The opening's two goods were there when it showed; the refresh's three stay.
    EXPECT_EQ(goodsAtShow, 2u);
    EXPECT_EQ(mall.GetGoods().size(), (&c == cases ? 2u : 3u));
  }
}

// The card's record reaches the offer before the waiting box hides; an open
// answer keeps the card and shows the day list after it.
TEST_F(GameLayerStage, TheMonthlyCardsRecordAndDayListTakeDownTheWaitingBox) {
  shopstest::WriteLayouts(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  CSmUIBase& root = m_pGame->GetUIRoot();
  const auto card = [&root] {
    return "price " + std::to_string(root.m_UIDoKeepingDlg.GetKeeping().m_Price) +
           (root.m_UIDoKeepingDlg.IsHaveKeeping() ? ", held" : "");
  };
  std::string cardAtHide;
  dialogkit::WatchShows(root.m_UIMessageWaiting, [&](bool shown) {
    if (!shown) cardAtHide = card();
  });
  dialogkit::WatchShows(root.m_UIKeepingDlg, [this](bool shown) {
    if (shown) events.push_back("day list shown");
  });
  SGS2CC_Keeping_Init init;
  init.m_Price = 30;
  SGS2CC_Keeping_Open open;
  open.m_Keeping.m_bOpen = 1;
  open.m_Keeping.m_Days = 4;
  const struct {
    uint16_t id;
    std::vector<uint8_t> record;
    Events expected;
    const char* atHide;  // the card when the waiting box hid
    const char* after;
  } cases[] = {
      {NMSG_GS_C_KeepingInit, RecordBytes(init), {"waiting hidden"}, "price 30", "price 30"},
      {NMSG_GS_C_KeepingOpen, RecordBytes(open), {"waiting hidden", "day list shown"}, "price 30", "price 30, held"},
      {NMSG_GS_C_KeepingInit, {1}, {}, "", "price 30, held"},
      {NMSG_GS_C_KeepingOpen, {1}, {}, "", "price 30, held"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    cardAtHide.clear();
    ASSERT_TRUE(Dispatch(c.id, c.record));
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(cardAtHide, c.atHide);
    EXPECT_EQ(card(), c.after);
  }
  root.m_UIKeepingDlg.cleanup();
}

// The card's record brings the packages' claimed marks; a shown VIP package
// list is drawn with them only once the waiting box is down.
TEST_F(GameLayerStage, TheCardsRecordRedrawsTheShownPackageListAfterTheWaitingBox) {
  shopstest::WriteLayouts(m_Bundle);
  dialogkit::WriteLayout(m_Bundle, "vip_packages.layout",
                         {shopstest::Plain("packages", 0, 0, 960, 640,
                                           {shopstest::List("ScrollWnd", 20, 20, 900, 620,
                                                            shopstest::VipPackageRowLayout().front())})});
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  struct SKeptVip {
    uint8_t m_Level = g_GameData.m_sVipInfo.m_VipLevel;
    ~SKeptVip() { g_GameData.m_sVipInfo.m_VipLevel = m_Level; }
  } kept;
  g_GameData.m_sVipInfo.m_VipLevel = 5;
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIPackage_Vip& packages = root.m_UIPackage_Vip;
  ASSERT_TRUE(packages.BuildByXml("vip_packages.layout"));
  CSmUIXMLScrollBase* list = packages.GetScrollWindow("ScrollWnd");
  ASSERT_NE(list, nullptr);
  list->RefreshTableView(SGS2CC_PackageIncludeRt::kLevelCount, true, true);
  packages.setVisible(true);
  // Level 1's package, reached by the player's level 5.
  const auto claimable = [list] {
    CSmUIXMLBase* row = dialogkit::CellWindow(list, 0);
    gx::GxMenuItem* claim = row != nullptr ? row->GetMenuItem("bt_Buy1") : nullptr;
    return claim != nullptr && claim->isEnabled();
  };
  ASSERT_TRUE(claimable());
  std::optional<bool> claimableAtHide;
  dialogkit::WatchShows(root.m_UIMessageWaiting, [&](bool shown) {
    if (!shown) claimableAtHide = claimable();
  });
  SGS2CC_Keeping_Init card;
  card.m_Marks[0] = 1;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_KeepingInit, RecordBytes(card)));
  EXPECT_EQ(claimableAtHide, std::optional<bool>(true)) << "the list is redrawn after the box hid";
  EXPECT_FALSE(claimable()) << "claimed";
  packages.setVisible(false);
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
