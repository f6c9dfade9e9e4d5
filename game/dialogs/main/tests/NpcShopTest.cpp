// The NPC shop: paging through the goods, the buy checks, the day limits,
// the goods tips and the requests it sends.
#include "game/dialogs/main/CSmUINpcShop.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace maintest {
namespace {

using tasktest::Log;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kShopNpc = 70001;
constexpr int kShop = 12;

// Goods 1 to count: table id 100 + n, price 10 × n, item id n (the first
// without one).
SGS2CC_NormalShopRet Shop(int count, uint32_t npc = kShopNpc, int shop = kShop, uint8_t kind = 1) {
  SGS2CC_NormalShopRet reply;
  reply.m_NpcObjectID = npc;
  reply.m_ShopID = shop;
  reply.m_Kind = kind;
  reply.m_ShopFlag = 4;
  for (int n = 1; n <= count; ++n) {
    SGLItemInfo goods;
    goods.m_ItemID = n == 1 ? ~0ULL : static_cast<unsigned long long>(n);
    goods.m_ExcelID = static_cast<uint32_t>(100 + n);
    goods.m_Kind = 2;
    goods.m_strName = UTF8ToGB18030("货物 " + std::to_string(n));  // GBK, as the server sends it
    goods.m_SalePrice = static_cast<uint32_t>(10 * n);
    reply.m_Goods.push_back(goods);
  }
  return reply;
}

class NpcShopTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    SetSceneHooks(&m_Player);
    m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = 1000;
    GetItemCenter()->SetBagSize(20);
    m_SavedVip = g_GameData.m_sVipInfo;
    std::vector<SWnd> tops = {Button("bt_Close", 900, 0, 940, 40), Button("bt_ChongZhi", 700, 580, 800, 620),
                              Button("bt_item_page_pre", 300, 580, 360, 620),
                              Button("bt_item_page_next", 400, 580, 460, 620),
                              dialog_test::Digits("lbl_yuanbao", 500, 580, 650, 620)};
    for (int i = 0; i < CSmUINpcShop::kSlots; ++i) {
      const std::string n = std::to_string(i);
      const int x = 20 + (i % 3) * 300;
      const int y = 40 + (i / 3) * 170;
      tops.push_back(Plain("wnd_item_show_" + n, x, y, x + 280, y + 160,
                           {Button("pic_Item_" + n, 0, 0, 60, 60), Text("lbl_item_Name_" + n, 70, 0, 270, 30),
                            dialog_test::Digits("lbl_Price_" + n, 70, 40, 200, 70),
                            Text("lbl_item_limit_info_" + n, 70, 80, 270, 110),
                            Button("bt_Buy_" + n, 180, 110, 270, 150)}));
    }
    m_Stage.Resources().write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
    WriteLayout("ui_shop_dlg.layout", {Plain("shop", 0, 0, 960, 640, tops)});
    m_pItemTip = m_Stage.Add<CSmUIItemTip>(500);
    m_pEquipTip = m_Stage.Add<CSmUIEquipTip>(500);
    m_pGemTip = m_Stage.Add<CSmUIGemTip>(500);
    m_pTips = std::make_unique<CItemTips>(*m_pItemTip, *m_pEquipTip, *m_pGemTip);
    m_pShop = m_Stage.Add<CSmUINpcShop>(2);
    ASSERT_TRUE(m_pShop->BuildDlg());
    m_pShop->SetDialogs(m_pTips.get(), nullptr);
    m_pShop->setVisible(false);
    m_Hooks.WatchTopBar(m_Stage.Resources(), *m_Root);
    m_Hooks.WatchMessageBox(m_Stage.Resources(), *m_Root);
    m_Hooks.m_Log.clear();
  }
  void TearDown() override {
    g_GameData.m_sVipInfo = m_SavedVip;
    GetItemCenter()->SetBagSize(0);
    SetSceneHooks(nullptr);
  }

  CSmUIXMLBase* Slot(int i) { return m_pShop->GetWindow("wnd_item_show_" + std::to_string(i)); }
  int ShownSlots() {
    int shown = 0;
    for (int i = 0; i < CSmUINpcShop::kSlots; ++i) shown += Slot(i)->isVisible() ? 1 : 0;
    return shown;
  }
  bool PreEnabled() { return m_pShop->GetMenuItem("bt_item_page_pre")->isEnabled(); }
  bool NextEnabled() { return m_pShop->GetMenuItem("bt_item_page_next")->isEnabled(); }
  // A button of the shop or of a goods window.
  void Press(const std::string& name) {
    gx::GxNode* button = m_pShop->GetMenuItem(name);
    for (int i = 0; button == nullptr && i < CSmUINpcShop::kSlots; ++i) button = Slot(i)->GetMenuItem(name);
    ASSERT_NE(button, nullptr) << name;
    m_pShop->menuCallback(button);
  }
  std::string SlotName(int i) { return Slot(i)->GetLabel("lbl_item_Name_" + std::to_string(i))->getString(); }
  CSmLabel* Limit(int i) { return Slot(i)->GetLabel("lbl_item_limit_info_" + std::to_string(i)); }
  // A VIP day counter of the goods: used today of the daily maximum.
  static void SetDayCounter(uint32_t goodsID, uint16_t used, uint16_t max) {
    SNumDayCount counter;
    counter.m_Values[2] = used;
    counter.m_Values[3] = max;
    g_GameData.m_sVipInfo.m_CountersByID[goodsID] = counter;
  }
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    return m_Hooks.Sent(count, action);
  }
  // A trade as the wire carries it.
  static Bytes Trade(uint8_t kind, uint32_t goods, unsigned long long item, int source) {
    nettest::CTagged bytes;
    bytes.UChar(kind).ULong(kShopNpc).ULong(goods).ULongLong(item).UChar(1).Int(kShop);
    if (source > 0) bytes.UChar(static_cast<uint8_t>(source));
    return bytes.UChar(4).UChar(0);
  }

  // The UI root, whose recharge, fortune and privileges the refusals open
  // (the VIP and recharge step), made before the log's hooks take the place
  // of its entries.
  dialogkit::CTestRoot m_Root{m_Stage.Stage(), nullptr, {49}};
  tasktest::CTaskHooks m_Hooks;
  tasktest::COwnPlayer m_Player;
  SPlayerVIPInfo m_SavedVip;
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<CItemTips> m_pTips;
  CSmUINpcShop* m_pShop = nullptr;
};

TEST_F(NpcShopTest, PagesOfNineGoods) {
  struct SCase {
    int goods;
    int page;  // reached with "next"
    int shown;
    bool pre, next;
    const char* first;
  };
  const SCase cases[] = {
      {20, 1, 9, false, true, "货物 1"},
      {20, 2, 9, true, true, "货物 10"},
      {20, 3, 2, true, false, "货物 19"},
      {0, 1, 0, false, false, nullptr},
      {9, 1, 9, false, false, "货物 1"},
  };
  uint32_t npc = kShopNpc;
  for (const SCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.goods) + " goods, page " + std::to_string(test.page));
    m_pShop->Close(false);
    m_pShop->OnShopRet(Shop(test.goods, ++npc));  // another shop each time: page 1
    for (int page = 1; page < test.page; ++page) Press("bt_item_page_next");
    EXPECT_EQ(m_pShop->GetPage(), test.page);
    EXPECT_EQ(ShownSlots(), test.shown);
    EXPECT_EQ(PreEnabled(), test.pre);
    EXPECT_EQ(NextEnabled(), test.next);
    if (test.first != nullptr) EXPECT_EQ(SlotName(0), test.first);
  }
  // Page 3 of 20 goods: the last goods and its price; "previous" goes back.
  m_pShop->OnShopRet(Shop(20));
  Press("bt_item_page_next");
  Press("bt_item_page_next");
  EXPECT_EQ(SlotName(1), "货物 20");
  EXPECT_EQ(Slot(1)->GetLabelBMFont("lbl_Price_1")->getString(), std::string("200"));
  Press("bt_item_page_pre");
  EXPECT_EQ(m_pShop->GetPage(), 2);
  EXPECT_EQ(SlotName(8), "货物 18");
}

// A reply keeps the page of its shop; another shop starts at page 1, and a
// page beyond a shorter list comes back to its last.
TEST_F(NpcShopTest, AReplyOfAnotherShopStartsAtItsFirstPage) {
  const struct {
    SGS2CC_NormalShopRet reply;
    int page;
    int shown;
  } cases[] = {
      {Shop(20), 3, 2},            // the same shop again
      {Shop(12), 2, 3},            // the same shop, one page less
      {Shop(5, kShopNpc + 1), 1, 5},   // another NPC
      {Shop(5, kShopNpc, kShop + 1), 1, 5},  // another shop of the NPC
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.page);
    m_pShop->OnShopRet(Shop(20));
    while (m_pShop->GetPage() < 3) Press("bt_item_page_next");
    m_pShop->OnShopRet(test.reply);
    EXPECT_EQ(m_pShop->GetPage(), test.page);
    EXPECT_EQ(ShownSlots(), test.shown);
    EXPECT_EQ(NextEnabled(), false);
  }
}

TEST_F(NpcShopTest, TheReplyShowsTheShopAndTheIngots) {
  m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = 345;
  m_pShop->OnShopRet(Shop(3));
  EXPECT_TRUE(m_pShop->isVisible());
  EXPECT_EQ(m_pShop->GetLabelBMFont("lbl_yuanbao")->getString(), std::string("345"));
  EXPECT_EQ(m_Hooks.m_Log, (Log{"bar hidden"}));
  // A second list is kept apart and shows nothing in the shop's mode.
  m_pShop->OnShopRet(Shop(1, kShopNpc, kShop, 3));
  EXPECT_EQ(m_pShop->GetNowShopInfo().m_Goods.size(), 3u);
  EXPECT_EQ(ShownSlots(), 3);
}

TEST_F(NpcShopTest, LimitLabelsFollowTheGoodsOfEachPage) {
  SetDayCounter(101, 2, 5);  // page 1, slot 0
  SetDayCounter(111, 5, 5);  // page 2, slot 1
  m_pShop->OnShopRet(Shop(20));
  EXPECT_TRUE(Limit(0)->isVisible());
  EXPECT_EQ(Limit(0)->getString(), std::string("限量：2/5"));
  EXPECT_FALSE(Limit(1)->isVisible());
  Press("bt_item_page_next");
  EXPECT_FALSE(Limit(0)->isVisible());
  EXPECT_TRUE(Limit(1)->isVisible());
  EXPECT_EQ(Limit(1)->getString(), std::string("限量：5/5"));
}

TEST_F(NpcShopTest, TheBuyChecksRefuseWithTheirQuestions) {
  struct SCase {
    const char* name;
    long long ingots;
    unsigned bag;
    uint16_t used;  // of 5 a day
    bool bought;
    const char* shown;
  };
  // Goods 3 costs 30 ingots.
  const SCase cases[] = {
      {"exactly the price", 30, 20, 0, true, nullptr},
      {"one ingot short", 29, 20, 0, false, "question 您的元宝不够，前去购买？"},
      {"a full bag", 30, 0, 0, false, "message 背包已满，请清理背包空间。"},
      {"four of five today", 30, 20, 4, true, nullptr},
      {"five of five today", 30, 20, 5, false, "question 今天该道具购买次数已经用完，是否前往提升VIP等级?"},
  };
  m_pShop->OnShopRet(Shop(5));
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = test.ingots;
    GetItemCenter()->SetBagSize(test.bag);
    SetDayCounter(103, test.used, 5);
    m_Hooks.m_Log.clear();
    m_Hooks.HideMessageBox();  // the last case's message is gone
    const auto sent = Sent(test.bought ? 1 : 0, [&] { EXPECT_EQ(m_pShop->BuyItem(103, 30, 3), test.bought); });
    EXPECT_EQ(sent.size(), test.bought ? 1u : 0u);
    EXPECT_EQ(m_Hooks.m_Log, test.shown ? Log{test.shown} : Log{});
  }
}

// The recharge asks for its price list behind the waiting box, keeping
// where it was opened from; the privileges open on the page after the
// player's (VIP 0).
TEST_F(NpcShopTest, TheRefusalsOpenRechargeOrTheVipPrivileges) {
  Log opened;
  CSmUIPayDlg& pay = m_Root->m_UIPayDlg;
  dialogkit::WatchShows(m_Root->m_UIZhaoCaiShenFuDlg, [&](bool shown) {
    if (!shown) opened.push_back("silver hidden");
  });
  dialogkit::WatchVipPages(*m_Root, [&](int page) { opened.push_back("vip page " + std::to_string(page)); });
  m_Hooks.m_Game.m_OnWaiting = [&](bool shown) {
    if (shown) opened.push_back("pay " + std::to_string(pay.GetFrom()));
  };
  m_pShop->OnShopRet(Shop(5));
  m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = 0;
  m_pShop->BuyItem(103, 30, 3);
  const auto asked = Sent(1, [&] { m_Hooks.AnswerOk(); });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].m_nId, NMSG_C_GS_PayRequest);
  EXPECT_EQ(opened, (Log{"pay 0", "silver hidden"}));
  opened.clear();
  m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = 30;
  SetDayCounter(103, 5, 5);
  m_pShop->BuyItem(103, 30, 3);
  // The shop closes telling the server, then the privileges open.
  const auto sent = Sent(1, [&] { m_Hooks.AnswerOk(); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_NormalShopClose);
  EXPECT_FALSE(m_pShop->isVisible());
  EXPECT_EQ(opened, (Log{"vip page 1"}));
  // The recharge button opens the pay dialog as the mall does.
  opened.clear();
  Press("bt_ChongZhi");
  EXPECT_EQ(opened, (Log{"pay 1"}));
}

TEST_F(NpcShopTest, RequestsInTheirWireForm) {
  m_pShop->OnShopRet(Shop(20));
  Press("bt_item_page_next");
  const auto sent = Sent(5, [&] {
    m_pShop->OpenShop(kShopNpc, kShop, 7);
    Press("bt_Buy_0");               // goods 10 on page 2, with an item id: source 2
    m_pShop->BuyItem(101, 10, ~0ULL);  // without an item id: source 1
    EXPECT_TRUE(m_pShop->SellItem(0x89ABCDEF, 0x01234567));  // the id's low half, then its high half
    m_pShop->Close(true);
  });
  ASSERT_EQ(sent.size(), 5u);
  const std::vector<std::pair<uint16_t, Bytes>> expected = {
      {NMSG_C_GS_NormalShopOpen, nettest::CTagged().ULong(kShopNpc).Int(kShop).UChar(0).UChar(7).Int(0)},
      {NMSG_C_GS_NormalShopBuy, Trade(1, 110, 10, 2)},
      {NMSG_C_GS_NormalShopBuy, Trade(1, 101, ~0ULL, 1)},
      {NMSG_C_GS_NormalShopSell, Trade(3, 0xFFFFFFFF, 0x0123456789ABCDEFULL, 0)},
      {NMSG_C_GS_NormalShopClose, nettest::CTagged().ULong(kShopNpc).Int(kShop).UChar(2).UChar(4).Int(0)},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sent[i].m_nId, expected[i].first) << i;
    EXPECT_EQ(sent[i].m_Payload, expected[i].second) << i;
  }
  EXPECT_EQ(m_Hooks.m_Game.m_Waiting, (std::vector<bool>{true}));
  EXPECT_FALSE(m_pShop->isVisible());
}

// Closing without notice, or a closed shop, sends nothing.
TEST_F(NpcShopTest, OnlyAShownShopClosedByThePlayerTellsTheServer) {
  m_pShop->OnShopRet(Shop(2));
  const auto sent = Sent(0, [&] {
    m_pShop->Close(false);
    m_pShop->Close(true);
  });
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(m_pShop->isVisible());
}

TEST_F(NpcShopTest, AGoodsPictureShowsItsTipAtTheAnchorOfItsSubKind) {
  SGS2CC_NormalShopRet shop = Shop(12);
  shop.m_Goods[10].m_SubKind = CSmUINpcShop::kSecondAnchorSubKind;
  m_pShop->OnShopRet(shop);
  Press("bt_item_page_next");
  const struct {
    const char* picture;
    const char* name;
    float x, top;
  } cases[] = {
      {"pic_Item_1", "货物 11", 472, 518},
      {"pic_Item_2", "货物 12", 90, 558},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.picture);
    m_pItemTip->setVisible(false);
    Press(test.picture);
    EXPECT_TRUE(m_pItemTip->isVisible());
    EXPECT_EQ(GB18030ToUTF8(m_pItemTip->GetItemInfo().m_strName), test.name);
    EXPECT_FLOAT_EQ(m_pItemTip->getPositionX(), test.x);
    EXPECT_FLOAT_EQ(m_pItemTip->getPositionY(), test.top - m_pItemTip->getContentSize().height);
  }
  // An empty slot hides the tips and shows none.
  Press("pic_Item_5");
  EXPECT_FALSE(m_pItemTip->isVisible());
}

}  // namespace
}  // namespace maintest
