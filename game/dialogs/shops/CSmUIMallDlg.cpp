// The mall: its layout, the goods-list and purchase requests, the answers,
// the page tabs and the pages of goods.
#include "game/dialogs/shops/CSmUIMallDlg.h"

#include <algorithm>
#include <string>

#include "extensions/gui/GxTableView.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUIMallBuyItemDlg.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kControlSuffixes = 100;
constexpr int kTabMenuPriority = -1800000000;
constexpr const char* kBagFullText = "背包已满，请清理背包然后购买！";

// A missing item center counts as a full bag, so nothing is bought when the free space is unknown.
bool IsBagFull() {
  CCItemCenter* items = GetItemCenter();
  return items == nullptr || items->GetFirstFreePos() == -1;
}

}  // namespace

CSmUIMallDlg::CSmUIMallDlg() { SetTouchEnable(true); }

// The row windows were retained by KeepRowWindow, so their references are given back here.
CSmUIMallDlg::~CSmUIMallDlg() { DropRowWindows(); }

bool CSmUIMallDlg::BuildDlg() {
  if (!BuildByXml("ui_Mall_dlg.layout")) return false;
  m_pScrollArea = GetScrollWindow("ScrollArea");
  if (m_pScrollArea != nullptr && m_pScrollArea->GetTableView() != nullptr) {
    m_pScrollArea->GetTableView()->setBounceable(true);
  }
  RegisterCallFunc("Btn_Close", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallDlg::OnCloseClicked));
  RegisterCallFunc("Btn_Recharge", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallDlg::OnRechargeClicked));
  RegisterCallFuncRange("Btn_Page_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMallDlg::OnPageClicked), 0, kTabs);
  RegisterCallFuncRange("pic_Item_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMallDlg::OnItemIconClicked), 0,
                        kControlSuffixes);
  RegisterCallFuncRange("bt_Buy_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMallDlg::OnBuyClicked), 0,
                        kControlSuffixes);
  RegisterCallFuncRange("bt_sel_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMallDlg::OnSelectClicked), 0,
                        kControlSuffixes);
  m_pIngots = GetLabelBMFont("txt_1");
  m_pSilver = GetLabelBMFont("txt_2");
  RefreshMoney();
  for (int n = 0; n < kTabs; ++n) {
    gx::GxMenuItem* tab = GetMenuItem(Numbered("Btn_Page_", n));
    if (CSmMenu* menu = GetMenu(true)) menu->setHandlerPriority(kTabMenuPriority);
    m_pTabButtons[n] = tab;
    // A tab missing from the layout leaves its title, marks and arrow null, since they are looked
    // up beneath the tab itself.
    if (tab == nullptr) continue;
    // Tabs start hidden; ResetPages shows as many as the server's page list calls for.
    tab->setVisible(false);
    m_pTabTitles[n] = ::GetLabel(tab, Numbered("Lbl_PageTitle_", n));
    m_pSmallMarks[n] = getChildByName(tab, Numbered("pic_remai_", n));
    m_pLargeMarks[n] = getChildByName(tab, Numbered("pic_remai_da_", n));
    m_pArrows[n] = getChildByName(tab, Numbered("pic_jiantou", n));
    SetLabelText(m_pTabTitles[n], "%s", "");
  }
  SetLabelText(GetLabel("lab_right_sb"), "%s", GetTextByID(30001).c_str());
  // ReloadTable uses the scroll area without a check, so its callers test it first. No list has
  // arrived during the first build, so the table starts with the default two rows.
  if (m_pScrollArea != nullptr) ReloadTable(m_nRowCount);
  return true;
}

// The pointers are stored without being retained, so their objects must outlive their use here.
// Each may be null, and the handlers check before using them.
void CSmUIMallDlg::SetDialogs(CSmUIMallBuyItemDlg* buyDlg, CItemTips* tips, gx::GxNode* messageBox) {
  m_pBuyDlg = buyDlg;
  m_pTips = tips;
  m_pMessageBox = messageBox;
}

void CSmUIMallDlg::RequestMallGoods(bool refreshOnly) {
  SMallGoodsInfoCmd request;
  request.m_Command = SMallGoodsInfoCmd::kGoodsList;
  // The flag travels to the server as 1 for a mere refresh and -1 for a request that opens the
  // mall.
  request.m_FirstInt = refreshOnly ? 1 : -1;
  SendMsgClientToGameServer(NMSG_C_GS_MallGoodsInfo, request, false);
  // The waiting box raised here is taken down by OnMallGoodsInfo when the list arrives.
  ShowGameWaiting(true);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnMallGoodsChanged(refreshOnly);
}

void CSmUIMallDlg::OnMallGoodsInfo(const SMallGoodsInfoCmd& record) {
  ShowGameWaiting(false);
  m_Pages = record.m_Pages;
  m_Goods = record.m_Goods;
  // A mall that never built keeps the list for nothing to show.
  if (IsBuild()) ResetPages();
}

void CSmUIMallDlg::OnBuyResult(int goodsId, int count) {
  const auto goods = std::find_if(m_Goods.begin(), m_Goods.end(), [goodsId](const SGoods& g) { return g.m_GoodsID == goodsId; });
  if (goods == m_Goods.end()) return;
  // Only the main list is changed; the page map holds copies, so ShowPage must rebuild it before
  // the rows show the new count. Buying 3 more of goods at 2/5 makes them 5/5, which turns the
  // label red and disables the buy button. An id that is not in the list is ignored.
  goods->m_BoughtCount += count;
  ShowPage();
}

void CSmUIMallDlg::RefreshMoney() {
  // When no currency text is available the label keeps its last value.
  if (const char* ingots = GetPlayerCurrencyText(0)) SetLabelBMFontText(m_pIngots, "%s", ingots);
  if (const char* silver = GetPlayerCurrencyText(1)) SetLabelBMFontText(m_pSilver, "%s", silver);
}

void CSmUIMallDlg::setVisible(bool show) {
  // The background and the upper bar are switched only on a real change, so repeated calls with
  // the same value do not switch them again. The test has to come before the base call, which
  // changes what isVisible returns.
  if (show != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(show, true);
      ui->m_UIMainUp.SetBarHidden(show, false);
    }
  }
  CSmUIXMLBase::setVisible(show);
}

void CSmUIMallDlg::OnRechargeClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromMall);
}

void CSmUIMallDlg::ResetPages() {
  // The server may name more pages than there are tabs; those past kTabs get none, which also
  // keeps the loop inside the tab arrays.
  const int shown = std::min(static_cast<int>(m_Pages.size()), kTabs);
  for (int n = 0; n < shown; ++n) {
    if (m_pTabButtons[n] == nullptr) continue;
    m_pTabButtons[n]->setVisible(true);
    m_pTabButtons[n]->setEnabled(true);
    SetNodeShown(m_pSmallMarks[n], true);
    SetNodeShown(m_pLargeMarks[n], false);
    SetNodeShown(m_pArrows[n], false);
  }
  // The tab of the open page is disabled and wears the large mark and the arrow, the same state
  // OnPageClicked gives to a tapped tab.
  SetButtonEnabled(m_pTabButtons[0], false);
  SetNodeShown(m_pSmallMarks[0], false);
  SetNodeShown(m_pLargeMarks[0], true);
  SetNodeShown(m_pArrows[0], true);
  m_nCurPage = 0;
  ShowPage();
}

void CSmUIMallDlg::OnPageClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  // The first tap takes the page open at that moment as the remembered one, so only a tap that
  // leads to a different page counts as a change and puts the selection back on the first goods.
  if (m_nTabPage < 0) m_nTabPage = m_nCurPage;
  const int page = GetNameIndex(button);
  if (page >= kTabs) return;
  m_nCurPage = page;
  if (page != m_nTabPage) {
    m_nTabPage = page;
    m_nSelected = 0;
  }
  for (int i = 0; i < kTabs; ++i) {
    const bool current = i == m_nCurPage;
    SetButtonEnabled(m_pTabButtons[i], !current);
    SetNodeShown(m_pSmallMarks[i], !current);
    SetNodeShown(m_pLargeMarks[i], current);
    SetNodeShown(m_pArrows[i], current);
  }
  ShowPage();
}

// Rebuilds the current page from the full list: goods whose mask has the page's bit are copied in
// list order to positions 0, 1, 2 and so on without gaps. Pointers from GoodsAt do not survive
// this call.
void CSmUIMallDlg::ShowPage() {
  m_PageGoods.clear();
  if (m_nCurPage >= 0 && m_nCurPage < kTabs) {
    const int bit = 1 << m_nCurPage;
    int position = 0;
    for (const SGoods& goods : m_Goods) {
      // One item can be on several pages: a mask of 5 has bits 0 and 2 set, so the goods appear on
      // pages 0 and 2.
      if ((goods.m_PageMask & bit) != 0) m_PageGoods[position++] = goods;
    }
    // Rounds up so that an odd last item gets a row of its own: 5 goods give (5 + 1) / 2 = 3 rows.
    const int rows = (position + kColumns - 1) / kColumns;
    if (m_pScrollArea != nullptr && m_pScrollArea->GetTableView() != nullptr) {
      // With the row count unchanged, refilling the visible cells is enough; a different count
      // needs the table reloaded. The new count is remembered for the next comparison.
      if (rows == m_nRowCount) {
        UpdateTableViewVisibleCells(m_pScrollArea->GetTableView());
      } else {
        m_nRowCount = rows;
        ReloadTable(rows);
      }
    }
  }
  RefreshMoney();
}

// The scroll area must not be null, while its table may be. The table's open-index state is off
// only during the refresh and is switched on again right after it.
void CSmUIMallDlg::ReloadTable(int rows) {
  CSmTableView* table = m_pScrollArea->GetTableView();
  if (table != nullptr) table->SetOpenIndexState(false);
  m_pScrollArea->RefreshTableView(rows, true, true);
  if (table != nullptr) table->SetOpenIndexState(true);
}

void CSmUIMallDlg::OnBuyClicked(gx::GxObject* sender) {
  if (m_pBuyDlg != nullptr && m_pBuyDlg->isVisible()) return;
  // Checked before Select, so a tap with a full bag leaves the selection where it was.
  if (IsBagFull()) {
    ShowMsgBox(UTF8ToGB18030(kBagFullText));
    return;
  }
  // A tap that hits no goods gives position -1, for which GoodsAt finds nothing, so no purchase
  // starts.
  const SGoods* goods = GoodsAt(Select(sender));
  if (goods == nullptr) return;
  if (m_nCurPage == 0) {
    BuyGoods(goods->m_GoodsID, 1);
  } else if (m_pBuyDlg != nullptr) {
    m_pBuyDlg->ShowDlg(goods);
  }
}

void CSmUIMallDlg::BuyGoods(int goodsId, int count) {
  if (m_pMessageBox != nullptr && m_pMessageBox->isVisible()) return;
  // OnBuyClicked has already tested the bag, but this method is public and can be called without
  // it.
  if (IsBagFull()) {
    ShowMsgBox(UTF8ToGB18030(kBagFullText));
    return;
  }
  SMallGoodsInfoCmd request;
  request.m_Command = SMallGoodsInfoCmd::kPurchase;
  request.m_FirstInt = goodsId;
  request.m_SecondInt = count;
  SendMsgClientToGameServer(NMSG_C_GS_MallGoodsInfo, request, false);
  ShowGameWaiting(true);
}

// The pointer leads into m_PageGoods and holds only until ShowPage clears that map; keep a copy
// for longer use. Null means the position has no goods, as in the empty second half of an odd last
// row.
const CSmUIMallDlg::SGoods* CSmUIMallDlg::GoodsAt(int position) const {
  const auto goods = m_PageGoods.find(position);
  return goods != m_PageGoods.end() ? &goods->second : nullptr;
}

std::string CSmUIMallDlg::Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
