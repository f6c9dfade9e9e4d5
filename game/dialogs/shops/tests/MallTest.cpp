// The mall: its pages and tabs, the goods rows with limits and selection,
// the purchases at once and through the purchase dialog, and the requests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/shops/CSmUIMallBuyItemDlg.h"
#include "game/dialogs/shops/CSmUIMallDlg.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

using SGoods = SMallGoodsInfoCmd::SMallGoodsInfo;

// Bit n of pages puts the goods on page n, so 5 (bits 0 and 2) lists it on pages 0 and 2. A limit
// of -1 stands for no limit. The item id is 100 above the goods id, so a request carrying the
// wrong one of the two cannot match.
SGoods Goods(int id, int pages, int limit = -1, int bought = 0, int price = 10) {
  SGoods goods;
  goods.m_GoodsID = id;
  goods.m_ItemID = 100 + id;
  goods.m_PurchaseLimit = limit;
  goods.m_Price = price;
  goods.m_PageMask = pages;
  goods.m_Name = "goods" + std::to_string(id);
  goods.m_BoughtCount = bought;
  return goods;
}

// Only the number of page entries is set; they keep their defaults. The count is independent of
// the goods' page bits.
SMallGoodsInfoCmd List(int pages, std::vector<SGoods> goods) {
  SMallGoodsInfoCmd list;
  list.m_Pages.resize(static_cast<size_t>(pages));
  list.m_Goods = std::move(goods);
  return list;
}

// A cleared mall request of the command and the two ints, as sent.
wire::Bytes MallRequest(uint8_t command, int first, int second) {
  // For a purchase the command is 1 and the ints are the goods id and the count; for a list
  // request the command is 0. The rest is fixed, so a field that is left dirty or changes width
  // breaks the byte comparison.
  return wire::Cat({wire::U8(command), wire::U16(0), wire::U32(0xFFFFFFFF), wire::I32(first), wire::I32(second),
                    wire::I32(0), wire::I32(0), wire::I32(-1), wire::I32(0), wire::I32(0)});
}

class MallTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    // The purchase dialog has to exist before the mall, which is handed it below.
    m_pBuy = NewDialog<CSmUIMallBuyItemDlg>(5000);
    m_pMall = NewDialog<CSmUIMallDlg>(2);
    m_pMall->SetDialogs(m_pBuy, nullptr, nullptr);
    // An empty bag of ten and 1000 ingots let a purchase through by default; tests of a refusal
    // take one of them away.
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    GetItemCenter()->SetBagSize(10);
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 1000;
  }
  void TearDown() override {
    // The item center is reached through a global accessor, so the bag size is put back rather
    // than left to the next test.
    GetItemCenter()->SetBagSize(0);
    ShopsTest::TearDown();
  }
  // The goods window of a position on the current page.
  CSmUIXMLBase* GoodsWindow(int position) {
    // Each row holds two goods: position 5 is row 2 (5 / 2), window wnd_item_show_1 (5 % 2). A row
    // that does not exist gives null.
    CSmUIXMLBase* row = dialogkit::CellWindow(m_pMall->GetScrollArea(), static_cast<unsigned>(position / 2));
    return row != nullptr ? row->GetWindow("wnd_item_show_" + std::to_string(position % 2)) : nullptr;
  }
  gx::GxMenuItem* Control(int position, const char* prefix) {
    CSmUIXMLBase* window = GoodsWindow(position);
    return window != nullptr ? window->GetMenuItem(prefix + std::to_string(position % 2)) : nullptr;
  }
  // The callback is called directly, not through the menu item, so a disabled or hidden button
  // does not stop the tap; any refusal seen comes from the mall itself.
  void Tap(int position, const char* prefix) { m_pMall->menuCallback(Control(position, prefix)); }
  void TapTab(int page) { m_pMall->menuCallback(m_pMall->GetMenuItem("Btn_Page_" + std::to_string(page))); }
  std::vector<int> PageIds() {
    std::vector<int> ids;
    for (const auto& [position, goods] : m_pMall->GetPageGoods()) ids.push_back(goods.m_GoodsID);
    return ids;
  }
  bool SelMark(int position) {
    CSmUIXMLBase* window = GoodsWindow(position);
    // False also means that the window is missing, so a false here proves most next to a true for
    // another position.
    return window != nullptr && Shown(window->GetImage("pic_sel_" + std::to_string(position % 2)));
  }
  std::string LimitText(int position) {
    CSmUIXMLBase* window = GoodsWindow(position);
    return TextOf(window != nullptr ? window->GetLabel("lbl_item_limit_info_" + std::to_string(position % 2))
                                    : nullptr);
  }

  // The messages sent since the last look, by id and payload.
  std::vector<std::pair<uint16_t, wire::Bytes>> SentMsgs() {
    // Pairs compare as a whole, so a single expectation covers the number of messages, their
    // order, ids and payload bytes.
    std::vector<std::pair<uint16_t, wire::Bytes>> msgs;
    for (const dialogkit::SSentMsg& msg : Sent()) msgs.emplace_back(msg.m_nId, msg.m_Payload);
    return msgs;
  }
  using Msgs = std::vector<std::pair<uint16_t, wire::Bytes>>;

  CSmUIMallDlg* m_pMall = nullptr;
  CSmUIMallBuyItemDlg* m_pBuy = nullptr;
};

TEST_F(MallTest, AGoodsIsListedOnEachPageOfItsBitsAtItsOwnPosition) {
  // Masks 1, 5, 4 and 2 give page 0 goods 1 and 2, page 1 goods 4, and page 2 goods 2 and 3. Goods
  // 2 is thus second on page 0 but first on page 2.
  m_pMall->OnMallGoodsInfo(List(3, {Goods(1, 1), Goods(2, 5), Goods(3, 4), Goods(4, 2)}));
  EXPECT_EQ(m_pMall->GetCurPage(), 0);
  EXPECT_EQ(PageIds(), (std::vector<int>{1, 2}));
  TapTab(2);
  EXPECT_EQ(PageIds(), (std::vector<int>{2, 3}));
  TapTab(1);
  EXPECT_EQ(PageIds(), (std::vector<int>{4}));
  // Odd: the last row's right-hand goods window is hidden.
  EXPECT_EQ(m_pMall->GetScrollArea()->GetCellCount(), 1);
  EXPECT_TRUE(Shown(GoodsWindow(0)));
  ASSERT_NE(GoodsWindow(1), nullptr);
  EXPECT_FALSE(GoodsWindow(1)->isVisible());
  // Tab 3 is past the three pages and no goods has bit 3, so the page is empty and has no rows.
  TapTab(3);
  EXPECT_TRUE(PageIds().empty());
  EXPECT_EQ(m_pMall->GetScrollArea()->GetCellCount(), 0);
}

TEST_F(MallTest, TabsFollowThePageCountUpToFive) {
  const struct {
    int pages;
    std::string shown;
  } cases[] = {{0, ""}, {2, "01"}, {7, "01234"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pages);
    m_pMall->OnMallGoodsInfo(List(c.pages, {Goods(1, 1), Goods(2, 2)}));
    std::string shown;
    for (int t = 0; t < 5; ++t) {
      if (Shown(m_pMall->GetMenuItem("Btn_Page_" + std::to_string(t)))) shown += std::to_string(t);
    }
    EXPECT_EQ(shown, c.shown);
    // Page 0 is current with its large mark, whatever the count.
    EXPECT_EQ(PageIds(), std::vector<int>{1});
    EXPECT_FALSE(m_pMall->GetMenuItem("Btn_Page_0")->isEnabled());
  }
}

TEST_F(MallTest, LimitsShowBoughtOfLimitAndCloseTheBuyButtonOnceReached) {
  // Nine bought without a limit leaves the text empty and the button open; two bought of three
  // shows 2/3.
  m_pMall->OnMallGoodsInfo(List(1, {Goods(1, 1, -1, 9), Goods(2, 1, 3, 2)}));
  EXPECT_EQ(LimitText(0), "");
  EXPECT_TRUE(Control(0, "bt_Buy_")->isEnabled());
  EXPECT_EQ(LimitText(1), "2/3");
  CSmUIXMLBase* right = GoodsWindow(1);
  EXPECT_EQ(right->GetLabel("lbl_item_limit_info_1")->getColor().g, 255);
  EXPECT_TRUE(Control(1, "bt_Buy_")->isEnabled());
  EXPECT_EQ(std::string(right->GetLabelBMFont("lbl_Price_1")->getString()), "10");
  EXPECT_EQ(TextOf(right->GetLabel("lbl_item_Name_1")), "goods2");
  // One more piece reaches the limit: 3/3 in red with the button closed. Goods 99 is not in the
  // list, so its result must change nothing.
  m_pMall->OnBuyResult(2, 1);
  m_pMall->OnBuyResult(99, 1);
  EXPECT_EQ(LimitText(1), "3/3");
  EXPECT_EQ(GoodsWindow(1)->GetLabel("lbl_item_limit_info_1")->getColor().r, 255);
  EXPECT_EQ(GoodsWindow(1)->GetLabel("lbl_item_limit_info_1")->getColor().g, 0);
  EXPECT_FALSE(Control(1, "bt_Buy_")->isEnabled());
}

TEST_F(MallTest, ANewPageSelectsItsFirstGoodsAndTheSameTabKeepsTheSelection) {
  // Mask 5 puts the same three goods on pages 0 and 2, so only the change of page can account for
  // the selection going back to 0.
  m_pMall->OnMallGoodsInfo(List(3, {Goods(1, 5), Goods(2, 5), Goods(3, 5)}));
  Tap(1, "bt_sel_");
  EXPECT_EQ(m_pMall->GetSelectedIndex(), 1);
  EXPECT_TRUE(SelMark(1));
  EXPECT_FALSE(SelMark(0));
  TapTab(2);
  EXPECT_EQ(m_pMall->GetSelectedIndex(), 0);
  EXPECT_TRUE(SelMark(0));
  Tap(2, "bt_sel_");
  TapTab(2);
  EXPECT_EQ(m_pMall->GetSelectedIndex(), 2);
  EXPECT_TRUE(SelMark(2));
  EXPECT_FALSE(SelMark(0));
}

TEST_F(MallTest, PageZeroBuysOnePieceAtOnceAndOtherPagesAskHowMany) {
  // Mask 3 lists the goods on pages 0 and 1, so the two ways of buying are compared on the same
  // goods.
  m_pMall->OnMallGoodsInfo(List(2, {Goods(7, 3, 5, 0, 20)}));
  Sent();
  Tap(0, "bt_Buy_");
  EXPECT_EQ(SentMsgs(), (Msgs{{30189, MallRequest(1, 7, 1)}}));
  EXPECT_FALSE(m_pBuy->isVisible());
  TapTab(1);
  Tap(0, "bt_Buy_");
  EXPECT_TRUE(m_pBuy->isVisible());
  EXPECT_TRUE(Sent().empty());
  // While the purchase dialog is up the goods controls do nothing.
  Tap(0, "bt_Buy_");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MallTest, AFullBagRefusesTheBuyAndSendsNothing) {
  MakeRoot();  // whose message box refuses
  m_pMall->OnMallGoodsInfo(List(1, {Goods(7, 1)}));
  GetItemCenter()->SetBagSize(0);
  ClearLog();
  Tap(0, "bt_Buy_");
  m_pBoxWatch->Hide();  // the first notice has floated away before the second buy
  // This buy skips the button, so the bag check has to hold for direct calls too.
  m_pMall->BuyGoods(7, 1);
  EXPECT_EQ(m_Log, (Log{"message 背包已满，请清理背包然后购买！", "message 背包已满，请清理背包然后购买！"}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MallTest, RequestsAreSentAsTheServerReadsThem) {
  // True sends 1 as the first int and false sends -1; each request also brings up the waiting box.
  m_pMall->RequestMallGoods(true);
  m_pMall->RequestMallGoods(false);
  EXPECT_EQ(SentMsgs(), (Msgs{{30189, MallRequest(0, 1, 0)}, {30189, MallRequest(0, -1, 0)}}));
  EXPECT_EQ(m_Log, (Log{"waiting", "waiting"}));
}

// A list before the mall is built, or a layout without tabs, only keeps the
// list.
TEST_F(MallTest, AListWithoutTheMallOrItsTabsIsOnlyKept) {
  auto* unbuilt = m_Stage.Add<CSmUIMallDlg>(2);
  unbuilt->OnMallGoodsInfo(List(3, {Goods(1, 1)}));
  EXPECT_EQ(unbuilt->GetGoods().size(), 1U);
  // The layout must be replaced before the next dialog is built from it; the mall made in SetUp
  // already has its tabs.
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_Mall_dlg.layout", MallLayout(false));
  auto* tabless = NewDialog<CSmUIMallDlg>(2);
  tabless->OnMallGoodsInfo(List(3, {Goods(1, 1), Goods(2, 1)}));
  EXPECT_EQ(tabless->GetPageGoods().size(), 2U);
}

class MallBuyTest : public MallTest {
 protected:
  bool StepShown(const char* name) {
    CSmUIXMLBase* window = m_pBuy->GetWindow("mai_dlg");
    return window != nullptr && Shown(window->GetMenuItem(name));
  }
  std::string Steps() {
    std::string shown;
    for (const char* name : {"anniu0", "anniu1", "anniu2", "anniu3"}) {
      // Index 5 is the digit after the five letters of "anniu", so "23" means that only anniu2 and
      // anniu3 show.
      if (StepShown(name)) shown += name[5];
    }
    return shown;
  }
  std::string Label(const char* name) { return TextOf(m_pBuy->GetWindow("mai_dlg")->GetLabel(name)); }
};

TEST_F(MallBuyTest, TheMaximumIsWhatTheIngotsAndTheLimitAllowUpToNinetyNine) {
  const struct {
    long long ingots;
    int price, limit, bought, most;
    std::string steps;
  } cases[] = {{20, 20, -1, 0, 1, ""}, {1000, 7, -1, 0, 99, "23"}, {500, 10, 5, 3, 2, "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ingots);
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = c.ingots;
    const SGoods goods = Goods(4, 2, c.limit, c.bought, c.price);
    m_pBuy->ShowDlg(&goods);
    EXPECT_TRUE(m_pBuy->isVisible());
    EXPECT_EQ(m_pBuy->GetCount(), 1);
    EXPECT_EQ(m_pBuy->GetMaxCount(), c.most);
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(Label("lab_txt_1"), "你想购买“goods4”的数量");
    m_pBuy->OnCancelClicked();
  }
}

TEST_F(MallBuyTest, StepsMoveTheCountAndTheTotalAndOkSendsThePurchase) {
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 500;
  SGoods goods = Goods(4, 2, 5, 3, 20);
  m_pBuy->ShowDlg(&goods);
  // The ingots allow 500 / 20 = 25 but the limit leaves 2, so this step stops at 2 and the total
  // is 2 * 20 = 40.
  m_pBuy->menuCallback(m_pBuy->GetWindow("mai_dlg")->GetMenuItem("anniu3"));
  EXPECT_EQ(m_pBuy->GetCount(), 2);
  EXPECT_EQ(Steps(), "01");
  EXPECT_EQ(Label("lab_txt_2"), "2");
  EXPECT_EQ(Label("lab_txt_4"), "40");
  // Ten less than 2 stops at 1, the lowest count.
  m_pBuy->OnMinusTenClicked();
  EXPECT_EQ(m_pBuy->GetCount(), 1);
  EXPECT_EQ(Steps(), "23");
  // The second step is past the maximum and leaves the count at 2, which the purchase below
  // carries.
  m_pBuy->OnPlusOneClicked();
  m_pBuy->OnPlusOneClicked();
  Sent();
  ClearLog();
  m_pBuy->OnOkClicked();
  EXPECT_EQ(SentMsgs(), (Msgs{{30189, MallRequest(1, 4, 2)}}));
  EXPECT_EQ(m_Log, Log{"waiting"});
  EXPECT_FALSE(m_pBuy->isVisible());
  EXPECT_EQ(m_pBuy->GetCount(), 1);
}

TEST_F(MallBuyTest, TooFewIngotsOrNoPriceOpenNothing) {
  MakeRoot();  // whose message box refuses
  // 19 ingots do not pay for one piece at 20. A price of 0 or below is refused with the same
  // message, however many ingots there are. The LL suffixes keep the pairs of one type, which the
  // braced list needs.
  for (const auto& [ingots, price] : {std::pair{19LL, 20}, std::pair{1000LL, 0}, std::pair{1000LL, -5}}) {
    SCOPED_TRACE(price);
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = ingots;
    ClearLog();
    const SGoods goods = Goods(4, 2, -1, 0, price);
    m_pBuy->ShowDlg(&goods);
    EXPECT_FALSE(m_pBuy->isVisible());
    EXPECT_EQ(m_Log, Log{"message 元宝不足，不能购买！"});
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace shopstest
