#pragma once

#include <cstdint>

#include "game/protocol/NpcShopRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CItemTips;
class CSmLabel;
class CSmUICommonBgFullDlg;

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx

// The shop window of an NPC ("ui_shop_dlg.layout"): nine goods a page with
// icon, name, ingot price and, for goods with a VIP day counter, the day's
// purchases against the limit; paging, a buy button per goods, the player's
// ingots and a recharge button. The NPC talk opens it (30752); the server's
// list (35802) fills and shows it; the server closes it with 35803. It also
// sells a bag item for the item tips (30755).
class CSmUINpcShop : public CSmUIXMLBase {
 public:
  static constexpr int kSlots = 9;
  // Goods of this sub-kind put their tip at the second anchor.
  static constexpr uint8_t kSecondAnchorSubKind = 29;

  CSmUINpcShop();

  bool BuildDlg();
  // The root's tips, which the goods pictures open, and the full-screen
  // background behind the shop.
  void SetDialogs(CItemTips* tips, CSmUICommonBgFullDlg* background) {
    m_pTips = tips;
    m_pBackground = background;
  }

  // Waiting box up, 30752 for the shop.
  void OpenShop(uint32_t npcObjectID, int shopID, uint8_t shopFlag);
  // 35802: shown; a shop list (kind 1) becomes the shop, a kind-3 list the
  // second list.
  void OnShopRet(const SGS2CC_NormalShopRet& reply);
  // Hidden while shown; with notify the server hears it (30753).
  void Close(bool notify);
  // 30755 for one unit of the bag item whose 64-bit id has these two
  // halves; true.
  bool SellItem(uint32_t low, uint32_t high);
  // The role window's bag page draws a cell (item null: empty) while the
  // shop shows; the shop keeps nothing of it. True.
  bool OnBagCellDrawn(const SGLItemInfo* /*item*/, int /*cell*/, uint8_t /*quality*/) { return true; }
  // The buy checks (ingots, bag, VIP day counter); 30754 when they pass.
  bool BuyItem(uint32_t goodsID, int price, unsigned long long itemID);
  void RefreshIngots();
  // While shown, the page drawn again.
  void Refresh();
  void ShowGoodsPage();
  SGS2CC_NormalShopRet& GetNowShopInfo() { return m_nMode == 2 ? m_ShopInfo2 : m_ShopInfo; }
  int GetPage() const { return m_nPage; }
  // The page count of the shown list: 1 for an empty one.
  int GetPageCount();

  void setVisible(bool visible) override;

  void OnCloseClicked();
  void OnChongZhiClicked();
  void OnBuyClicked(gx::GxObject* sender);
  void OnItemPicClicked(gx::GxObject* sender);
  void OnPagePre();
  void OnPageNext();

 private:
  void HideTips();
  void ShowItemTip(const SGLItemInfo& goods);
  // The goods of the list at the slot of the current page, or null.
  const SGLItemInfo* GoodsAtSlot(int slot);
  // The same shop asks again from its first page; a page beyond the list
  // comes back to its last.
  void KeepPageInShop(const SGS2CC_NormalShopRet& reply);
  void OnVipLimitConfirmed();

  int m_nMode = 0;
  gx::GxMenuItem* m_pBtPagePre = nullptr;
  gx::GxMenuItem* m_pBtPageNext = nullptr;
  int m_nPage = 1;
  gx::GxNode* m_pItemWnd[kSlots] = {};
  gx::GxNode* m_pItemPic[kSlots] = {};
  CSmLabel* m_pItemName[kSlots] = {};
  CSmLabel* m_pItemLimit[kSlots] = {};
  gx::GxLabelBMFont* m_pItemPrice[kSlots] = {};
  gx::GxNode* m_pBtBuy[kSlots] = {};
  int m_SlotGoodsID[kSlots];
  unsigned long long m_SlotItemID[kSlots];
  int m_SlotPrice[kSlots] = {};
  SGS2CC_NormalShopRet m_ShopInfo;
  SGS2CC_NormalShopRet m_ShopInfo2;
  CItemTips* m_pTips = nullptr;
  CSmUICommonBgFullDlg* m_pBackground = nullptr;
};
