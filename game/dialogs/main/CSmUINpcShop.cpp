/*
 * Shows an NPC's goods page by page and sends the player's purchases and sales to the server.
 * OpenShop only asks for the list; OnShopRet stores the answer and makes the dialog visible.
 * ShowGoodsPage then fills the slots and notes each slot's goods id, item id and price, which a
 * tap on a buy button reads back. Paging works on the stored list without a new request. Trades
 * and the closing message take their NPC and shop ids from GetNowShopInfo, so a list has to be
 * there first.
 */
#include "game/dialogs/main/CSmUINpcShop.h"

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CurrencyText.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SoundPlaying.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr uint8_t kTradeBuy = 1;
constexpr uint8_t kTradeSell = 3;
constexpr uint8_t kRequestOpen = 0;
constexpr uint8_t kRequestClose = 2;
constexpr uint8_t kShopList = 1;
constexpr uint8_t kSecondList = 3;
constexpr int kShowSound = 16;

// Rounds up: kSlots goods make one page and kSlots + 1 make two. An empty shop counts as one page,
// which also keeps goods - 1 from wrapping around.
int PageCountOf(size_t goods) {
  return goods == 0 ? 1 : static_cast<int>((goods - 1) / CSmUINpcShop::kSlots) + 1;
}

// The VIP day counter of the goods, or null.
const SNumDayCount* DayCounterOf(uint32_t goodsID) {
  // Uses find, so that asking about goods without a counter adds no entry to the shared map. Null
  // means that no daily limit is known for the goods.
  const auto& counters = g_GameData.m_sVipInfo.m_CountersByID;
  const auto found = counters.find(goodsID);
  return found != counters.end() ? &found->second : nullptr;
}

uint16_t UsedToday(const SNumDayCount& counter) { return counter.m_Values[2]; }

}  // namespace

CSmUINpcShop::CSmUINpcShop() {
  // The values of a slot that was never filled. An item id of ~0ULL is also what BuyItem takes as
  // a purchase without a particular item.
  std::fill(std::begin(m_SlotGoodsID), std::end(m_SlotGoodsID), -1);
  std::fill(std::begin(m_SlotItemID), std::end(m_SlotItemID), ~0ULL);
  SetTouchEnable(true);
}

bool CSmUINpcShop::BuildDlg() {
  if (!BuildByXml("ui_shop_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_Close", gx::gxSelector(&CSmUINpcShop::OnCloseClicked));
  RegisterCallFunc("bt_ChongZhi", gx::gxSelector(&CSmUINpcShop::OnChongZhiClicked));
  RegisterCallFuncRange("bt_Buy_", gx::gxSelector(&CSmUINpcShop::OnBuyClicked), 0, kSlots);
  RegisterCallFuncRange("pic_Item_", gx::gxSelector(&CSmUINpcShop::OnItemPicClicked), 0, kSlots);
  // Each control's name ends in its slot number, and the click handlers get the slot back from
  // that name. A missing slot window fails the build, while a missing control inside it stays null
  // and is checked when the page is filled.
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i);
    CSmUIXMLBase* wnd = GetWindow("wnd_item_show_" + n);
    if (wnd == nullptr) return false;
    m_pItemWnd[i] = wnd;
    m_pItemName[i] = wnd->GetLabel("lbl_item_Name_" + n);
    m_pItemPic[i] = wnd->GetMenuItem("pic_Item_" + n);
    m_pBtBuy[i] = wnd->GetMenuItem("bt_Buy_" + n);
    m_pItemPrice[i] = wnd->GetLabelBMFont("lbl_Price_" + n);
    m_pItemLimit[i] = wnd->GetLabel("lbl_item_limit_info_" + n);
  }
  m_pBtPagePre = GetMenuItem("bt_item_page_pre");
  m_pBtPageNext = GetMenuItem("bt_item_page_next");
  RegisterCallFunc("bt_item_page_next", gx::gxSelector(&CSmUINpcShop::OnPageNext));
  RegisterCallFunc("bt_item_page_pre", gx::gxSelector(&CSmUINpcShop::OnPagePre));
  return true;
}

// The dialog itself stays as it is until the server's list arrives in OnShopRet.
void CSmUINpcShop::OpenShop(uint32_t npcObjectID, int shopID, uint8_t shopFlag) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(true);
  SCC2GS_NormalShopReq request;
  request.m_NpcObjectID = npcObjectID;
  request.m_ShopID = shopID;
  request.m_RequestKind = kRequestOpen;
  request.m_ShopFlag = shopFlag;
  SendMsgClientToGameServer(NMSG_C_GS_NormalShopOpen, request, false);
}

void CSmUINpcShop::OnShopRet(const SGS2CC_NormalShopRet& reply) {
  // Must come before Refresh, which does nothing while the dialog is hidden.
  setVisible(true);
  if (reply.m_Kind == kShopList) {
    // Has to run before the new list is stored, because it compares the reply with the old one.
    KeepPageInShop(reply);
    m_ShopInfo = reply;
    RefreshIngots();
    m_nMode = 1;
    Refresh();
  } else if (reply.m_Kind == kSecondList) {
    m_ShopInfo2 = reply;
    Refresh();
  }
}

// A new list of the same NPC and shop keeps the player's page, limited to the last one: page 3
// becomes 2 when only two pages remain. Another NPC or shop starts at page 1.
void CSmUINpcShop::KeepPageInShop(const SGS2CC_NormalShopRet& reply) {
  if (reply.m_NpcObjectID != m_ShopInfo.m_NpcObjectID || reply.m_ShopID != m_ShopInfo.m_ShopID) {
    m_nPage = 1;
    return;
  }
  m_nPage = std::min(m_nPage, PageCountOf(reply.m_Goods.size()));
}

void CSmUINpcShop::Close(bool notify) {
  // A second call stops here, so the server gets one closing message for each time the shop was
  // shown. With notify false the shop goes away without one.
  if (!isVisible()) return;
  setVisible(false);
  if (!notify) return;
  const SGS2CC_NormalShopRet& shop = GetNowShopInfo();
  SCC2GS_NormalShopReq request;
  request.m_NpcObjectID = shop.m_NpcObjectID;
  request.m_ShopID = shop.m_ShopID;
  request.m_RequestKind = kRequestClose;
  request.m_ShopFlag = shop.m_ShopFlag;
  SendMsgClientToGameServer(NMSG_C_GS_NormalShopClose, request, false);
}

bool CSmUINpcShop::SellItem(uint32_t low, uint32_t high) {
  const SGS2CC_NormalShopRet& shop = GetNowShopInfo();
  SCC2GS_NormalShopTrade trade;
  trade.m_TradeKind = kTradeSell;
  trade.m_NpcObjectID = shop.m_NpcObjectID;
  // The high half must be widened before the shift, since shifting a 32-bit value by 32 is
  // undefined. High 1 and low 5 give 4294967301.
  trade.m_ItemID = static_cast<unsigned long long>(high) << 32 | low;
  trade.m_Count = 1;
  trade.m_ShopID = shop.m_ShopID;
  trade.m_ShopFlag = shop.m_ShopFlag;
  SendMsgClientToGameServer(NMSG_C_GS_NormalShopSell, trade, false);
  // True means that the request was sent, not that the item was sold.
  return true;
}

// Checks ingots, then bag space, then the daily limit; the first failure shows its own message and
// sends nothing. As with a sale, true only says that the request went out.
bool CSmUINpcShop::BuyItem(uint32_t goodsID, int price, unsigned long long itemID) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player data the purchase counts as having 0 ingots.
  const long long ingots = player != nullptr ? player->GetPoint() : 0;
  if (ingots < price) {
    // OK opens the recharge as the main screen's recharge button does.
    ShowMsgBox(UTF8ToGB18030("您的元宝不够，前去购买？"), true, [] {
      if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnAddMoneyPointClicked();
    });
    return false;
  }
  if (GetItemCenter()->GetFirstFreePos() < 0) {
    ShowMsgBox(UTF8ToGB18030("背包已满，请清理背包空间。"));
    return false;
  }
  const SNumDayCount* counter = DayCounterOf(goodsID);
  // With a maximum of 5, the purchase passes at 4 used and is refused at 5. Goods without a
  // counter are not limited here.
  if (counter != nullptr && counter->GetMaxCount() <= UsedToday(*counter)) {
    ShowMsgBox(UTF8ToGB18030("今天该道具购买次数已经用完，是否前往提升VIP等级?"), true,
                 [this] { OnVipLimitConfirmed(); });
    return false;
  }
  const SGS2CC_NormalShopRet& shop = GetNowShopInfo();
  SCC2GS_NormalShopTrade trade;
  trade.m_TradeKind = kTradeBuy;
  trade.m_NpcObjectID = shop.m_NpcObjectID;
  trade.m_GoodsID = goodsID;
  trade.m_ItemID = itemID;
  trade.m_Count = 1;
  trade.m_ShopID = shop.m_ShopID;
  // Source 1 stands for goods without an item id of their own, and 2 for one particular item.
  trade.m_BuySource = itemID == ~0ULL ? 1 : 2;
  trade.m_ShopFlag = shop.m_ShopFlag;
  SendMsgClientToGameServer(NMSG_C_GS_NormalShopBuy, trade, false);
  return true;
}

void CSmUINpcShop::OnVipLimitConfirmed() {
  HideTips();
  // The shop closes with notice to the server before the VIP dialog opens in its place.
  Close(true);
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.ShowDlg(false);
}

void CSmUINpcShop::RefreshIngots() {
  gx::GxLabelBMFont* label = GetLabelBMFont("lbl_yuanbao");
  const char* ingots = GetPlayerCurrencyText(eCurrency_Point);
  if (label == nullptr || ingots == nullptr) return;
  label->setString(ingots);
}

void CSmUINpcShop::Refresh() {
  if (isVisible()) ShowGoodsPage();
}

int CSmUINpcShop::GetPageCount() { return PageCountOf(GetNowShopInfo().m_Goods.size()); }

void CSmUINpcShop::ShowGoodsPage() {
  if (!isVisible()) return;
  // These two buttons keep m_nPage within 1 and the page count, because the page handlers do not
  // check it. With a single page both are disabled.
  SetButtonEnabled(m_pBtPagePre, m_nPage != 1);
  SetButtonEnabled(m_pBtPageNext, m_nPage != GetPageCount());
  // All slots are hidden first, so those past the end of the list stay hidden. On page 2 the first
  // slot shows the goods at index kSlots.
  for (gx::GxNode* wnd : m_pItemWnd) SetNodeShown(wnd, false);
  const std::vector<SGLItemInfo>& goods = GetNowShopInfo().m_Goods;
  const long long first = static_cast<long long>(m_nPage - 1) * kSlots;
  for (int slot = 0; slot < kSlots; ++slot) {
    const long long index = first + slot;
    if (index < 0 || index >= static_cast<long long>(goods.size())) continue;
    const SGLItemInfo& item = goods[static_cast<size_t>(index)];
    SetNodeShown(m_pItemWnd[slot], true);
    if (m_pItemPic[slot] != nullptr) SetItemIconInfo(m_pItemPic[slot], &item, 0);
    if (m_pItemName[slot] != nullptr) m_pItemName[slot]->setString(GB18030ToUTF8(item.m_strName).c_str());
    const int price = static_cast<int>(item.m_SalePrice);
    if (m_pItemPrice[slot] != nullptr) m_pItemPrice[slot]->setString(std::to_string(price).c_str());
    // Kept for OnBuyClicked, so that a purchase uses the id and price this page displayed. The
    // cast to int is undone there and loses no bits.
    m_SlotGoodsID[slot] = static_cast<int>(item.m_ExcelID);
    m_SlotItemID[slot] = item.m_ItemID;
    m_SlotPrice[slot] = price;
    const SNumDayCount* counter = DayCounterOf(item.m_ExcelID);
    // The limit line appears only for goods with a day counter, as used over maximum: "限量：3/5"
    // after three of five purchases.
    SetNodeShown(m_pItemLimit[slot], counter != nullptr);
    if (counter != nullptr && m_pItemLimit[slot] != nullptr) {
      m_pItemLimit[slot]->setString(
          FormatToString("限量：%d/%d", static_cast<int>(UsedToday(*counter)), static_cast<int>(counter->GetMaxCount()))
              .c_str());
    }
  }
}

// Keeps the background and the top bar in step with the shop, so it has to be shown and hidden
// through this method. The sound plays on each call with true, even if the shop is already open.
void CSmUINpcShop::setVisible(bool visible) {
  if (m_pBackground != nullptr) m_pBackground->ShowBg(visible, true);
  CSmUIXMLBase::setVisible(visible);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(visible, false);
  if (visible) PlayUISound(kShowSound);
}

void CSmUINpcShop::OnCloseClicked() {
  HideTips();
  Close(true);
}

void CSmUINpcShop::OnChongZhiClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromMall);
}

void CSmUINpcShop::OnBuyClicked(gx::GxObject* sender) {
  HideTips();
  const int slot = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  // Rejects a sender whose name gives no valid slot before the slot arrays are read.
  if (slot < 0 || slot >= kSlots) return;
  BuyItem(static_cast<uint32_t>(m_SlotGoodsID[slot]), m_SlotPrice[slot], m_SlotItemID[slot]);
}

void CSmUINpcShop::OnItemPicClicked(gx::GxObject* sender) {
  const int slot = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  HideTips();
  if (const SGLItemInfo* goods = GoodsAtSlot(slot)) ShowItemTip(*goods);
}

void CSmUINpcShop::OnPagePre() {
  // No lower check here: ShowGoodsPage disables this button on page 1.
  --m_nPage;
  Refresh();
}

void CSmUINpcShop::OnPageNext() {
  ++m_nPage;
  Refresh();
}

// Finds the goods behind a slot of the current page, or null for a bad slot or one past the end.
// The pointer leads into the stored list, so it must not be kept after the next server reply.
const SGLItemInfo* CSmUINpcShop::GoodsAtSlot(int slot) {
  if (slot < 0 || slot >= kSlots) return nullptr;
  const std::vector<SGLItemInfo>& goods = GetNowShopInfo().m_Goods;
  const long long index = static_cast<long long>(m_nPage - 1) * kSlots + slot;
  if (index < 0 || index >= static_cast<long long>(goods.size())) return nullptr;
  return &goods[static_cast<size_t>(index)];
}

void CSmUINpcShop::HideTips() {
  if (m_pTips != nullptr) m_pTips->HideItemTips();
}

void CSmUINpcShop::ShowItemTip(const SGLItemInfo& goods) {
  if (m_pTips == nullptr) return;
  CSmUIItemTip& tip = m_pTips->TipFor(goods.m_Kind);
  tip.ShowItemTip(goods, ITEM_TIP_SHOP);
  const gx::GxPoint& anchor = goods.m_SubKind == kSecondAnchorSubKind ? g_TipPosShopGoods : g_TipPosLeftTop;
  // The height is subtracted to hang the tip below its anchor: anchor y 500 and height 300 give y
  // 200. It is read after ShowItemTip, so a height that depends on the goods is the current one.
  tip.setPosition(gx::GxPoint(anchor.x, anchor.y - tip.getContentSize().height));
}
