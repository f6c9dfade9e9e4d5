#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/protocol/MallRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CItemTips;
class CSmUIMallBuyItemDlg;

namespace gx {
class GxSprite;
}  // namespace gx

// The mall ("ui_Mall_dlg.layout"): goods for ingots on up to five page tabs,
// two goods a table row, with the player's ingots and silver and a way into
// the recharge dialog. The game server owns the list: each opening asks for
// it (30189) and the answer (37167) opens the mall on page 0. A buy on page 0
// buys one piece at once; on the other pages the purchase dialog asks how
// many. Purchase limits show as "bought/limit" and close the buy button once
// reached.
class CSmUIMallDlg : public CSmUIXMLBase {
 public:
  using SGoods = SMallGoodsInfoCmd::SMallGoodsInfo;
  static constexpr int kTabs = 5;
  static constexpr int kColumns = 2;

  CSmUIMallDlg();
  ~CSmUIMallDlg() override;

  bool BuildDlg();
  // The purchase dialog the other pages open, the tips of the goods and the
  // common message box, which holds purchases back while it is up.
  void SetDialogs(CSmUIMallBuyItemDlg* buyDlg, CItemTips* tips, gx::GxNode* messageBox);
  // Asks for the goods list behind the waiting box and tells the main
  // screen; the answer to a request that is not refreshOnly opens the mall.
  void RequestMallGoods(bool refreshOnly);
  // A goods list: replaces pages and goods and shows page 0.
  void OnMallGoodsInfo(const SMallGoodsInfoCmd& record);
  // A confirmed purchase raises the goods' bought count.
  void OnBuyResult(int goodsId, int count);
  // The ingots and silver labels from the own player.
  void RefreshMoney();
  void setVisible(bool show) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  void OnCloseClicked() { setVisible(false); }
  void OnRechargeClicked();
  void OnPageClicked(gx::GxObject* sender);
  void OnItemIconClicked(gx::GxObject* sender);
  void OnBuyClicked(gx::GxObject* sender);
  void OnSelectClicked(gx::GxObject* sender);
  // One purchase sent behind the waiting box, unless a message box is up or
  // the bag is full.
  void BuyGoods(int goodsId, int count);

  int GetCurPage() const { return m_nCurPage; }
  int GetSelectedIndex() const { return m_nSelected; }
  const std::vector<SGoods>& GetGoods() const { return m_Goods; }
  // The goods of the current page by position.
  const std::map<int, SGoods>& GetPageGoods() const { return m_PageGoods; }
  CSmUIXMLScrollBase* GetScrollArea() const { return m_pScrollArea; }

 private:
  void ResetPages();
  void ShowPage();
  // The table reloaded with exactly that many rows.
  void ReloadTable(int rows);
  void FillColumn(CSmUIXMLBase* row, int column, int position);
  // The icon image moved so that its picture is centred on the position window.
  static void SetGoodsIcon(gx::GxNode* icon, gx::GxSprite* sprite, const std::string& image, gx::GxNode* position);
  // The position of the goods whose control was tapped; -1 when none.
  static int TappedPosition(gx::GxObject* sender);
  // Moves the selection mark to the tapped goods; its position, or -1.
  int Select(gx::GxObject* sender);
  void ClearSelectionMarks();
  // The window kept for the position (retained while kept).
  void KeepRowWindow(int position, CSmUIXMLBase* window);
  void DropRowWindows();
  const SGoods* GoodsAt(int position) const;
  // The widget name of prefix and number.
  static std::string Numbered(const char* prefix, int n);

  std::vector<SMallGoodsInfoCmd::SMallPageInfo> m_Pages;
  std::vector<SGoods> m_Goods;
  std::map<int, SGoods> m_PageGoods;
  int m_nCurPage = 0;
  int m_nRowCount = 2;
  CSmUIXMLScrollBase* m_pScrollArea = nullptr;
  gx::GxNode* m_pSmallMarks[kTabs] = {};
  gx::GxNode* m_pLargeMarks[kTabs] = {};
  gx::GxNode* m_pArrows[kTabs] = {};
  gx::GxMenuItem* m_pTabButtons[kTabs] = {};
  CSmLabel* m_pTabTitles[kTabs] = {};
  gx::GxLabelBMFont* m_pIngots = nullptr;
  gx::GxLabelBMFont* m_pSilver = nullptr;
  int m_nSelected = 0;
  int m_nFilledPage = 0;
  std::map<int, CSmUIXMLBase*> m_RowWindows;
  // The tab handler's remembered page; -1 until its first tap.
  int m_nTabPage = -1;
  CSmUIMallBuyItemDlg* m_pBuyDlg = nullptr;
  CItemTips* m_pTips = nullptr;
  gx::GxNode* m_pMessageBox = nullptr;
};
