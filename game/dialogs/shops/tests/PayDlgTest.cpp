// The recharge dialog: the price list's request and rows, the query of
// credited recharges while a payment is awaited, their announcement and the
// dialogs it hides and gives back by where it was opened from.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/login/tests/KitPayPage.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/ui/IconParts.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

// The log's entries that start with one of the prefixes.
Log Lines(const Log& log, const std::string& prefix, const std::string& other = "\x01") {
  Log lines;
  for (const std::string& line : log) {
    if (line.rfind(prefix, 0) == 0 || line.rfind(other, 0) == 0) lines.push_back(line);
  }
  return lines;
}

SExcelPayTable Row(uint32_t id, uint32_t price, uint32_t ingots, uint32_t bonus) {
  SExcelPayTable row;
  row.m_ID = id;
  row.m_Price = price;
  row.m_Ingots = ingots;
  row.m_BonusIngots = bonus;
  return row;
}

SGS2CC_Pay_RequestRt PriceList(int rows) {
  SGS2CC_Pay_RequestRt list;
  for (int i = 0; i < rows; ++i) {
    list.m_Rows.push_back(Row(100 + i, 6 * (i + 1), 60 * (i + 1), i));
  }
  return list;
}

SChargeRMBInfo Charge(float amount, uint32_t id, int ingots) {
  SChargeRMBInfo charge;
  charge.m_Amount = amount;
  charge.m_ChargeID = id;
  charge.m_Ingots = ingots;
  return charge;
}

class PayDlgTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    CSmUIBase& ui = MakeRoot({kVipAndPayStep});
    dialogkit::WatchShows(ui.m_UIMallDlg, [this](bool shown) { m_Log.push_back(shown ? "mall shown" : "mall hidden"); });
    // A show of the privileges names the page it opens on.
    dialogkit::WatchShows(ui.m_UINewVipRightsShow, [this, &ui](bool shown) {
      m_Log.push_back(shown ? "rights on page " + std::to_string(ui.m_UINewVipRightsShow.GetVipShowLv())
                            : "rights hidden");
    });
    m_pDlg = m_Stage.Add<CSmUIPayDlg>(16);
    m_pDlg->setVisible(false);
    ClearLog();
  }
  // The query of credited recharges (40330): the player's global id.
  static dialogkit::SSentMsg Query() {
    SSimpleComMsg query;
    query.AddInt(7);
    const CMemoryBuffer bytes = WriteRecord(query);
    return {40330, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())};
  }
  static std::vector<uint16_t> Ids(const std::vector<dialogkit::SSentMsg>& sent) {
    std::vector<uint16_t> ids;
    for (const auto& msg : sent) ids.push_back(msg.m_nId);
    return ids;
  }
  CSmUIXMLBase* RowWnd(int i) { return m_pDlg->GetWindow("wnd_item_show_" + std::to_string(i)); }
  bool RowShown(int i) { return Shown(RowWnd(i)); }
  // A row's ingots, its bonus (under the hot mark) and its price (on the buy button).
  std::vector<std::string> RowTexts(int i) {
    const std::string n = std::to_string(i);
    CSmUIXMLBase* row = RowWnd(i);
    std::vector<std::string> texts;
    for (gx::GxLabelBMFont* label : {row->GetLabelBMFont("lbl_yuanbao_" + n),
                                     ::GetLabelBMFont(row->FindWnd("pic_hot_" + n), "lbl_zheng_yuanbao_" + n),
                                     ::GetLabelBMFont(row->GetMenuItem("bt_Buy_" + n), "lbl_RMB_" + n)}) {
      texts.push_back(label != nullptr ? label->getString() : "<none>");
    }
    return texts;
  }
  void Buy(int row) {
    gx::GxMenuItem* button = RowWnd(row)->GetMenuItem("bt_Buy_" + std::to_string(row));
    ASSERT_NE(button, nullptr);
    m_pDlg->OnBuy(button);
  }

  CSmUIPayDlg* m_pDlg = nullptr;
  SKitPayPage m_Pages;
};

TEST_F(PayDlgTest, AnOpenWithoutAListAsksForItBehindTheWaitingBoxOnce) {
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  EXPECT_EQ(Ids(Sent()), std::vector<uint16_t>{31915});
  EXPECT_EQ(m_Log, Log{"waiting"});
  EXPECT_FALSE(m_pDlg->isVisible());
  m_pDlg->OnPayListRt(PriceList(3));
  EXPECT_TRUE(m_pDlg->isVisible());
  // Hidden by the balance and again by the list.
  EXPECT_EQ(Lines(m_Log, "waiting"), (Log{"waiting", "waiting hidden", "waiting hidden"}));
  m_pDlg->setVisible(false);
  Sent();
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  const auto sent = Sent();
  EXPECT_EQ(Ids(sent), std::vector<uint16_t>{40330}) << "the held list shows at once; one query";
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, Query().m_Payload);
  EXPECT_TRUE(m_pDlg->isVisible());
}

TEST_F(PayDlgTest, TheListFillsAtMostEightRowsAndHidesTheRest) {
  const struct {
    int rows;
    int shown;
  } cases[] = {{0, 0}, {3, 3}, {9, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    m_pDlg->OnPayListRt(PriceList(c.rows));
    for (int i = 0; i < CSmUIPayDlg::kRows; ++i) EXPECT_EQ(RowShown(i), i < c.shown) << i;
  }
  EXPECT_EQ(RowTexts(2), (std::vector<std::string>{"180", "2", "￥18"}));
  EXPECT_EQ(m_pDlg->GetPayItem(7).m_ID, 107u);
  EXPECT_EQ(m_pDlg->GetPayItem(8).m_ID, 0xFFFFFFFFu) << "a buy never reaches the ninth row";
  EXPECT_EQ(m_pDlg->GetPayItem(-1).m_ID, 0xFFFFFFFFu);
}

TEST_F(PayDlgTest, TheMonthCardProductDefaultsTo8888For30YuanAndTakesTheFirstRow) {
  m_pDlg->SetMonthCardItem({});
  EXPECT_EQ(m_pDlg->GetMonthCardItem().m_ID, 8888u);
  EXPECT_EQ(m_pDlg->GetMonthCardItem().m_Price, 30u);
  m_pDlg->SetMonthCardItem({Row(9000, 25, 300, 0), Row(9001, 1, 1, 1)});
  EXPECT_EQ(m_pDlg->GetMonthCardItem().m_ID, 9000u);
  EXPECT_EQ(m_pDlg->GetMonthCardItem().m_Ingots, 300u);
}

// A buy waits for its payment: the tick asks once a second while the
// dialog is up, also after a reopen, until a status-0 answer.
TEST_F(PayDlgTest, ABuyIsPolledWhileShownUntilTheCentreServerReportsIt) {
  m_pDlg->OnPayListRt(PriceList(2));
  Sent();
  m_pDlg->UpdatePay(1.0f);
  EXPECT_TRUE(Sent().empty()) << "nothing awaited";
  Buy(1);
  EXPECT_TRUE(m_pDlg->IsWaitPayRt());
  EXPECT_TRUE(Sent().empty()) << "a buy sends nothing";
  m_pDlg->UpdatePay(1.0f);
  EXPECT_EQ(Ids(Sent()), std::vector<uint16_t>{40330});
  m_pDlg->setVisible(false);
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  EXPECT_FALSE(m_pDlg->IsWaitPayRt()) << "a show asks once and awaits no more";
  m_pDlg->UpdatePay(1.0f);
  EXPECT_EQ(Ids(Sent()), std::vector<uint16_t>{40330}) << "the show's query alone";
  Buy(1);
  SCS2GS_QueryGetPointRT busy;
  busy.m_Result = 1;
  m_pDlg->OnQueryGetPointRt(busy);
  EXPECT_TRUE(m_pDlg->IsWaitPayRt()) << "a status other than 0 keeps polling";
  m_pDlg->OnQueryGetPointRt(SCS2GS_QueryGetPointRT());
  EXPECT_FALSE(m_pDlg->IsWaitPayRt());
  m_pDlg->UpdatePay(1.0f);
  EXPECT_TRUE(Sent().empty());
}

// The dialog's own 1-second tick: the exact query once a second only while a
// payment is awaited and the dialog shows; it stops with the dialog, and a
// reopen asks once at its show and then awaits nothing.
TEST_F(PayDlgTest, TheTickAsksOnceASecondWhileShownAndWaiting) {
  m_pDlg->OnPayListRt(PriceList(2));
  m_Stage.Stepper().Start();
  Sent();
  const auto run = [this](float seconds) { m_Stage.Stepper().Step(0.25f, static_cast<int>(seconds * 4)); };
  const auto queries = [this] {
    const auto sent = Sent();
    for (const auto& msg : sent) EXPECT_EQ(msg.m_Payload, Query().m_Payload);
    return Ids(sent).size();
  };
  run(3);
  EXPECT_EQ(queries(), 0u) << "nothing awaited";
  Buy(0);
  run(3);
  EXPECT_EQ(queries(), 3u);
  m_pDlg->OnClose();
  run(3);
  EXPECT_EQ(queries(), 0u) << "the tick stops with the dialog";
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  EXPECT_EQ(queries(), 1u) << "the show asks once";
  m_Stage.Stepper().Start();
  run(2);
  EXPECT_EQ(queries(), 0u) << "nothing awaited after a reopen";
  Buy(0);
  run(2);
  EXPECT_EQ(queries(), 2u);
  m_pDlg->OnQueryGetPointRt(SCS2GS_QueryGetPointRT());
  run(2);
  EXPECT_EQ(queries(), 0u) << "credited: the tick asks no more";
}

// The price rows and the shortcuts show the item pictures of their tables
// (only those pictures exist).
TEST_F(PayDlgTest, RowsAndShortcutsShowTheirPictures) {
  for (const char* icon : {"039", "040", "041", "3004", "3005", "3006", "3007", "3008", "3003", "3002", "3000",
                           "3001"}) {
    dialogkit::WritePicture(m_Stage.Resources(), std::string("Images/god_res/item_icon/item_") + icon + ".png", 8,
                            8, std::vector<unsigned char>(8 * 8 * 4, 255));
  }
  m_pDlg->OnPayListRt(PriceList(1));
  const auto pictured = [](gx::GxNode* node) {
    return node != nullptr && node->getChildByTag(kIconPictureTag) != nullptr;
  };
  for (int i = 0; i < CSmUIPayDlg::kRows; ++i) {
    EXPECT_TRUE(pictured(RowWnd(i)->FindWnd("pic_grid_" + std::to_string(i)))) << i;
  }
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_TRUE(pictured(getChildByName(m_pDlg->GetMenuItem("bt_grid_" + n), "bt_icon_" + n))) << i;
  }
}

// Each shortcut opens the main screen's payment offer (the first-recharge
// package, 1, and the VIP packages, 2, asked for with 32005; the monthly
// card's offer without a card) and the recharge dialog stays up.
TEST_F(PayDlgTest, TheShortcutsOpenTheirOffersAndTheDialogStaysUp) {
  CSmUIDoKeepingDlg& card = (*m_pRoot)->m_UIDoKeepingDlg;
  m_pDlg->OnPayListRt(PriceList(1));
  Sent();
  const struct {
    int m_Shortcut;
    std::vector<uint8_t> m_Asked;  // the package list's kind, empty: none
    bool m_CardOffer;
  } cases[] = {{0, {1}, false}, {1, {1}, false}, {2, {2}, false}, {3, {}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_Shortcut);
    card.setVisible(false);
    gx::GxMenuItem* button = m_pDlg->GetMenuItem("bt_grid_" + std::to_string(c.m_Shortcut));
    ASSERT_NE(button, nullptr);
    m_pDlg->menuCallback(button);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.m_Asked.size());
    for (const auto& msg : sent) {
      EXPECT_EQ(msg.m_nId, 32005);
      EXPECT_EQ(msg.m_Payload, std::vector<uint8_t>({1, c.m_Asked[0]}));
    }
    EXPECT_EQ(card.isVisible(), c.m_CardOffer);
    EXPECT_TRUE(m_pDlg->isVisible());
  }
}

TEST_F(PayDlgTest, TheShortcutsGlowWhileTheDialogShows) {
  const TempFolder& folder = m_Stage.Resources();
  dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = -1;
  WriteEffects(folder, {{1, "marker.plist"}}, {{CSmUIPayDlg::kGridEffect, {part}}});
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  const auto glows = [this] {
    std::vector<int> counts;
    for (int i = 0; i < CSmUIPayDlg::kShortcuts; ++i) {
      gx::GxNode* shortcut = m_pDlg->GetMenuItem("bt_grid_" + std::to_string(i));
      int count = 0;
      for (gx::GxObject* child : *shortcut->getChildren()) count += dynamic_cast<CAtEffectPlayer*>(child) != nullptr;
      counts.push_back(count);
    }
    return counts;
  };
  m_pDlg->OnPayListRt(PriceList(1));
  EXPECT_EQ(glows(), (std::vector<int>{1, 1, 1, 1}));
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  EXPECT_EQ(glows(), (std::vector<int>{1, 1, 1, 1})) << "a shown glow is kept";
  m_pDlg->OnClose();
  EXPECT_EQ(glows(), (std::vector<int>{0, 0, 0, 0}));
  m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
  EXPECT_EQ(glows(), (std::vector<int>{1, 1, 1, 1}));
}

// A buy hands its row's product to the kit's payment page with a remark of the
// player's global id and the product id; closing the page sends nothing: the
// dialog's tick asks.
TEST_F(PayDlgTest, ABuyOpensTheKitsPaymentPageForItsRowAndItsCloseSendsNothing) {
  m_pDlg->OnPayListRt(PriceList(2));
  m_pDlg->SetMonthCardItem({});
  Sent();
  const std::string page = "https://pay.test/pay/toPayModel/964?adCode=rw&remark=";
  Buy(1);
  m_pDlg->BuyMonthCard();
  EXPECT_EQ(m_Pages.m_Urls, (std::vector<std::string>{page + "7_101", page + "7_8888"}));
  EXPECT_TRUE(Sent().empty()) << "the page opens; nothing is sent";
  m_Pages.Close();
  EXPECT_TRUE(Sent().empty()) << "the page's close is nothing the dialog hears";
  EXPECT_TRUE(m_pDlg->IsWaitPayRt());
  m_pDlg->UpdatePay(1.0f);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, Query().m_Payload);
}

TEST_F(PayDlgTest, NoProductReachesTheKitWithoutAHeldRow) {
  m_pDlg->OnPayListRt(PriceList(1));
  Buy(3);
  m_pDlg->BuyMonthCard();
  EXPECT_TRUE(m_Pages.m_Urls.empty()) << "a hidden row and a card never sent";
  EXPECT_FALSE(m_pDlg->IsWaitPayRt());
}

TEST_F(PayDlgTest, CreditedRechargesAreAnnouncedWithoutTinyMonthCardOrNoNumberAmounts) {
  m_pDlg->OnPayListRt(PriceList(1));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    std::vector<SChargeRMBInfo> charges;
    const char* message;  // null: none
  } cases[] = {
      {{Charge(30.0f, 100, 300), Charge(0.005f, 101, 1), Charge(6.0f, 8888, 60)},
       "message 接收到1笔充值，充值金额30元，得到300元宝。"},
      {{Charge(2.5f, 100, 25), Charge(6.0f, 101, 60)}, "message 接收到2笔充值，充值金额9元，得到85元宝。"},
      {{Charge(nan, 100, 300), Charge(inf, 101, 1), Charge(-inf, 102, 1)}, nullptr},
      {{}, nullptr}};
  for (const auto& c : cases) {
    ClearLog();
    SCS2GS_QueryGetPointRT result;
    result.m_Charges = c.charges;
    m_pDlg->OnQueryGetPointRt(result);
    Log messages = Lines(m_Log, "message");
    EXPECT_EQ(messages, c.message != nullptr ? Log{c.message} : Log{});
  }
}

// The balance, the price list and a query answer each hide the waiting box,
// whichever request put it up (a monthly-card query's too).
TEST_F(PayDlgTest, EachAnswerHidesTheWaitingBoxWhoeverShowedIt) {
  m_pDlg->OnPayListRt(PriceList(1));
  const std::function<void()> answers[] = {
      [this] { m_pDlg->RefreshYuanbao(); },
      [this] { m_pDlg->OnPayListRt(PriceList(1)); },
      [this] {
        SCS2GS_QueryGetPointRT busy;
        busy.m_Result = 1;
        m_pDlg->OnQueryGetPointRt(busy);
      },
      [this] {
        SCS2GS_QueryGetPointRT answer;
        answer.m_Result = 0;
        m_pDlg->OnQueryGetPointRt(answer);
      },
  };
  for (size_t i = 0; i < std::size(answers); ++i) {
    ShowGameWaiting(true);  // another request's box
    ClearLog();
    answers[i]();
    const Log waits = Lines(m_Log, "waiting");
    ASSERT_FALSE(waits.empty()) << i;
    EXPECT_EQ(waits.back(), "waiting hidden") << i;
  }
}

TEST_F(PayDlgTest, ItHidesAndGivesBackTheDialogItWasOpenedFrom) {
  m_pDlg->OnPayListRt(PriceList(1));
  m_pDlg->setVisible(false);
  // The privileges come back on the page after the player's (VIP 0: page 1).
  const struct {
    int from;
    Log shown, hidden;
  } cases[] = {{CSmUIPayDlg::kFromMain, {}, {}},
               {CSmUIPayDlg::kFromMall, {"mall hidden"}, {"mall shown"}},
               {CSmUIPayDlg::kFromVip, {"rights hidden"}, {"rights on page 1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    (*m_pRoot)->m_UINewVipRightsShow.SetVipShowLv(5);
    ClearLog();
    m_pDlg->OpenPayDlg(c.from);
    EXPECT_EQ(Lines(m_Log, "mall", "rights"), c.shown);
    ClearLog();
    m_pDlg->OnClose();
    EXPECT_EQ(Lines(m_Log, "mall", "rights"), c.hidden);
    EXPECT_EQ(m_pDlg->GetFrom(), CSmUIPayDlg::kFromMain);
    ClearLog();
    m_pDlg->OpenPayDlg(CSmUIPayDlg::kFromMain);
    m_pDlg->OnClose();
    EXPECT_TRUE(Lines(m_Log, "mall", "rights").empty()) << "the origin is given back once";
  }
}

}  // namespace
}  // namespace shopstest
