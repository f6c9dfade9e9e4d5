/*
 * Lets the player choose how many pieces of one mall item to buy and sends that purchase to the
 * game server. ShowDlg copies the goods, works out the highest count and opens the window; the
 * step handlers then move m_nCount and call RefreshCount, which redraws the count, the total and
 * the buttons. OnOkClicked sends the goods id with the current count, and closing by either button
 * goes through SetShow, which puts the count back to 1. BuildDlg has to run before ShowDlg,
 * because it registers the buttons and zeroes both counts.
 */
#include "game/dialogs/shops/CSmUIMallBuyItemDlg.h"

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/GameLayerOps.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"

namespace {

constexpr int kBigStep = 10;
constexpr const char* kStepNames[] = {"anniu2", "anniu3", "anniu1", "anniu0"};

}  // namespace

CSmUIMallBuyItemDlg::CSmUIMallBuyItemDlg() { SetTouchEnable(true); }

bool CSmUIMallBuyItemDlg::BuildDlg() {
  if (!BuildByXml("ui_GouMai.layout")) return false;
  RegisterCallFunc("bt_quxiao", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnCancelClicked));
  RegisterCallFunc("bt_queding", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnOkClicked));
  RegisterCallFunc("anniu2", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnPlusOneClicked));
  RegisterCallFunc("anniu3", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnPlusTenClicked));
  RegisterCallFunc("anniu1", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnMinusOneClicked));
  RegisterCallFunc("anniu0", static_cast<gx::SEL_CALLFUNC>(&CSmUIMallBuyItemDlg::OnMinusTenClicked));
  m_nCount = 0;
  m_nMaxCount = 0;
  return true;
}

void CSmUIMallBuyItemDlg::ShowDlg(const SMallGoodsInfoCmd::SMallGoodsInfo* goods) {
  if (goods == nullptr) return;
  // A copy is kept because the caller's pointer leads into the mall's page map, which is cleared
  // whenever a page is shown again, possibly while this dialog is still open.
  m_Goods = *goods;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player the ingots count as 0, so the dialog ends in the message below instead of
  // opening.
  const long long ingots = player != nullptr ? player->GetPoint() : 0;
  // A price of nothing or less buys nothing: it cannot divide the ingots.
  if (m_Goods.m_Price <= 0 || ingots < m_Goods.m_Price) {
    ShowMsgBox(UTF8ToGB18030("元宝不足，不能购买！"));
    return;
  }
  // The smallest of three bounds wins: what the ingots pay for, kMaxCount and what the purchase
  // limit leaves. With 1050 ingots at a price of 100 the first gives 10; a limit of 8 with 3
  // already bought leaves 5, so the highest count is 5. The cap is applied in 64 bits, so a huge
  // balance is cut to 99 before the cast to int.
  long long most = std::min<long long>(ingots / m_Goods.m_Price, kMaxCount);
  // A limit of -1 means the goods have no purchase limit.
  if (m_Goods.m_PurchaseLimit != -1) {
    const long long left = static_cast<long long>(m_Goods.m_PurchaseLimit) - m_Goods.m_BoughtCount;
    most = std::min(most, left);
  }
  m_nMaxCount = static_cast<int>(most);
  // SetShow has to come before RefreshCount: it sets the count to 1, and the labels and step
  // buttons are drawn from that count.
  SetShow(true);
  RefreshCount();
  CSmUIXMLBase* window = GetWindow("mai_dlg");
  if (window == nullptr) return;
  // The goods name is the server's text, put between the prompt's quotes.
  const std::string prompt = UTF8ToGB18030("你想购买“") + m_Goods.m_Name + UTF8ToGB18030("”的数量");
  SetLabelText(window->GetLabel("lab_txt_1"), "%s", prompt.c_str());
}

void CSmUIMallBuyItemDlg::SetShow(bool show) {
  m_nCount = 1;
  CSmUIXMLBase::setVisible(show);
}

void CSmUIMallBuyItemDlg::RefreshCount() {
  CSmUIXMLBase* window = GetWindow("mai_dlg");
  if (window == nullptr) return;
  // All four step buttons come back first, so one hidden at an earlier count reappears once the
  // count has moved away from that end. When the highest count is 1 both conditions below hold and
  // no step button is left.
  for (const char* name : kStepNames) SetNodeShown(window->GetMenuItem(name), true);
  if (m_nCount == 1) {
    SetNodeShown(window->GetMenuItem("anniu1"), false);
    SetNodeShown(window->GetMenuItem("anniu0"), false);
  }
  if (m_nCount == m_nMaxCount) {
    SetNodeShown(window->GetMenuItem("anniu2"), false);
    SetNodeShown(window->GetMenuItem("anniu3"), false);
  }
  SetLabelText(window->GetLabel("lab_txt_2"), "%d", m_nCount);
  // Widened before multiplying, so a high price times the count cannot overflow an int.
  SetLabelText(window->GetLabel("lab_txt_4"), "%lld", static_cast<long long>(m_nCount) * m_Goods.m_Price);
}

void CSmUIMallBuyItemDlg::OnOkClicked() {
  SMallGoodsInfoCmd request;
  request.m_Command = SMallGoodsInfoCmd::kPurchase;
  request.m_FirstInt = m_Goods.m_GoodsID;
  request.m_SecondInt = m_nCount;
  SendMsgClientToGameServer(NMSG_C_GS_MallGoodsInfo, request, false);
  ShowGameWaiting(true);
  // Hiding also resets the count to 1, so this has to follow the filling and sending of the
  // request.
  SetShow(false);
}

void CSmUIMallBuyItemDlg::OnPlusOneClicked() {
  m_nCount = std::min(m_nCount + 1, m_nMaxCount);
  RefreshCount();
}

void CSmUIMallBuyItemDlg::OnPlusTenClicked() {
  // A step past the end lands on the highest count: from 95 with a maximum of 99 it gives 99, not
  // 105.
  m_nCount = std::min(m_nCount + kBigStep, m_nMaxCount);
  RefreshCount();
}

void CSmUIMallBuyItemDlg::OnMinusOneClicked() {
  if (m_nCount <= 1) return;
  --m_nCount;
  RefreshCount();
}

void CSmUIMallBuyItemDlg::OnMinusTenClicked() {
  // Stops at one piece: from 8 the step would give -2 and becomes 1.
  m_nCount = std::max(m_nCount - kBigStep, 1);
  RefreshCount();
}
