// The recharge dialog: the price list, the buy buttons' wait for a payment,
// the once-a-second query of credited recharges and their announcement.
#include "game/dialogs/shops/CSmUIPayDlg.h"

#include <cmath>
#include <string>

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/KeptEffect.h"
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The smallest credited amount that counts, in yuan.
constexpr float kLeastAmount = 0.01f;
// The price used until a product row for the monthly card arrives.
constexpr int kMonthCardPrice = 30;
constexpr int kShortcuts = CSmUIPayDlg::kShortcuts;
const gx::GxPoint kGridEffectPosition(55, 83);
// The item pictures of the price rows and of the shortcuts.
constexpr uint32_t kRowIcons[CSmUIPayDlg::kRows] = {39, 40, 41, 3004, 3005, 3006, 3007, 3008};
constexpr uint32_t kShortcutIcons[kShortcuts] = {3003, 3002, 3000, 3001};

// The picture of an otherwise empty goods item.
void ShowIcon(gx::GxNode* node, uint32_t icon) {
  if (node == nullptr) return;
  SGLItemInfo item;
  item.m_Kind = kItemKind_Goods;
  item.m_Icon = icon;
  SetItemIconInfo(node, &item, 0);
}

}  // namespace

CSmUIPayDlg::~CSmUIPayDlg() {
  // The glows are retained while kept, so each must be released here if the dialog goes while
  // still shown.
  for (CAtEffectPlayer*& effect : m_pGridEffect) DropKeptEffect(effect);
}

bool CSmUIPayDlg::BuildDlg() {
  if (!BuildByXml("ui_Pay_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIPayDlg::OnClose));
  RegisterCallFuncRange("bt_Buy_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIPayDlg::OnBuy), 0, kRows);
  RegisterCallFuncRange("bt_grid_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIPayDlg::OnShortcut), 0, kShortcuts);
  RegisterCallFunc("bt_MyRights", static_cast<gx::SEL_CALLFUNC>(&CSmUIPayDlg::OnMyRights));
  RegisterCallFunc("bt_RightsInfo", static_cast<gx::SEL_CALLFUNC>(&CSmUIPayDlg::OnRightsInfo));
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i);
    CSmUIXMLBase* row = GetWindow("wnd_item_show_" + n);
    m_pRowWnd[i] = row;
    // A row absent from the layout keeps null labels, and the loop goes on with the next one.
    if (row == nullptr) continue;
    m_pIngots[i] = row->GetLabelBMFont("lbl_yuanbao_" + n);
    // The bonus label sits under the picture and the price under the buy button, so each is
    // searched from that node. The leading :: picks the free function, which the member of the
    // same name would otherwise hide.
    m_pBonus[i] = ::GetLabelBMFont(row->FindWnd("pic_hot_" + n), "lbl_zheng_yuanbao_" + n);
    m_pPrice[i] = ::GetLabelBMFont(row->GetMenuItem("bt_Buy_" + n), "lbl_RMB_" + n);
    ShowIcon(row->FindWnd("pic_grid_" + n), kRowIcons[i]);
  }
  for (int i = 0; i < kShortcuts; ++i) {
    const std::string n = std::to_string(i);
    m_pShortcut[i] = GetMenuItem("bt_grid_" + n);
    ShowIcon(getChildByName(m_pShortcut[i], "bt_icon_" + n), kShortcutIcons[i]);
  }
  SetNodeShown(GetMenuItem("bt_Refresh"), false);
  return true;
}

void CSmUIPayDlg::OpenPayDlg(int from) {
  // Stored before anything shows, because setVisible reads it to decide which dialog to hide. When
  // the list must first be fetched, the value waits here until OnPayListRt shows the dialog.
  m_nFrom = from;
  if (m_bListHeld) {
    ShowDlg(false);
    return;
  }
  ShowGameWaiting(true);
  SCC2GS_Pay_Request request;
  SendMsgClientToGameServer(NMSG_C_GS_PayRequest, request, false);
}

void CSmUIPayDlg::ShowDlg(bool /*unused*/) {
  // If the layout fails to build, nothing is shown or sent, and the next opening tries again.
  if (!IsBuild() && !BuildDlg()) return;
  RefreshYuanbao();
  QueryPayResult();
  setVisible(true);
  // The query just sent is the last for a payment awaited from before: an
  // abandoned payment is not polled on every later opening.
  m_bWaitPayRt = false;
}

void CSmUIPayDlg::RefreshYuanbao() {
  if (!IsBuild()) return;
  // Also takes down the waiting box, even when there is no balance text to show. An unbuilt dialog
  // returns before this, so the reply handlers close the box themselves.
  ShowGameWaiting(false);
  const char* ingots = GetPlayerCurrencyText(0);
  if (ingots == nullptr) return;
  SetLabelBMFontText(GetLabelBMFont("lbl_yuanbao"), "%s", GB18030ToUTF8(ingots).c_str());
}

// Asks which recharges were credited to this player. It runs on each opening and on each tick
// while a payment is awaited; OnQueryGetPointRt takes the answer. Without a player nothing is
// sent.
void CSmUIPayDlg::QueryPayResult() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return;
  SSimpleComMsg query;
  query.AddInt(static_cast<int>(player->GetGID()));
  SendMsgClientToCenterServer(NMSG_C_CS_QueryGetPoint, query, false);
}

const SExcelPayTable& CSmUIPayDlg::GetPayItem(int index) const {
  // The shared row has the default ID, which PayProduct refuses, so a bad index ends in no
  // purchase. A reference to a held row lasts only until OnPayListRt replaces the list.
  static const SExcelPayTable kEmpty;
  if (index < 0 || index >= kRows || static_cast<size_t>(index) >= m_List.size()) return kEmpty;
  return m_List[static_cast<size_t>(index)];
}

void CSmUIPayDlg::OnPayListRt(const SGS2CC_Pay_RequestRt& list) {
  // Showing comes first because it builds the dialog on first use; until then the row and label
  // pointers written below are null.
  ShowDlg(false);
  m_bListHeld = true;
  ShowGameWaiting(false);
  m_List = list.m_Rows;
  for (int i = 0; i < kRows; ++i) {
    // With five rows sent, rows 0 to 4 are filled and shown and rows 5 to 7 are hidden. Rows past
    // the eighth are held but have no place in the dialog.
    const bool filled = static_cast<size_t>(i) < m_List.size();
    if (filled) {
      const SExcelPayTable& row = m_List[static_cast<size_t>(i)];
      SetLabelBMFontText(m_pIngots[i], "%u", row.m_Ingots);
      SetLabelBMFontText(m_pBonus[i], "%u", row.m_BonusIngots);
      SetLabelBMFontText(m_pPrice[i], "\xA3\xA4%u", row.m_Price);  // "￥%u"
    }
    SetNodeShown(m_pRowWnd[i], filled);
  }
}

void CSmUIPayDlg::SetMonthCardItem(const std::vector<SExcelPayTable>& rows) {
  // The fixed ID and price go in first, so an empty answer still leaves a product that
  // BuyMonthCard can hand on. A row that did arrive then replaces the whole record.
  m_MonthCard.m_ID = kMonthCardID;
  m_MonthCard.m_Price = kMonthCardPrice;
  if (!rows.empty()) m_MonthCard = rows.front();
}

void CSmUIPayDlg::OnQueryGetPointRt(const SCS2GS_QueryGetPointRT& result) {
  ShowGameWaiting(false);
  // A failed query leaves m_bWaitPayRt set, so the tick asks again. A successful one refreshes the
  // balance and ends the wait.
  if (result.m_Result != 0) return;
  RefreshYuanbao();
  m_bWaitPayRt = false;
  int count = 0;
  long long yuan = 0;
  long long ingots = 0;
  for (const SChargeRMBInfo& charge : result.m_Charges) {
    // An amount that is no number (NaN, infinite) is no recharge.
    if (!std::isfinite(charge.m_Amount) || charge.m_Amount < kLeastAmount || charge.m_ChargeID == kMonthCardID) {
      continue;
    }
    ++count;
    // Each amount is rounded before it is added: 30.0 and 49.6 make 30 + 50 = 80 yuan, while two
    // charges of 0.4 count as two recharges of 0 yuan in all.
    yuan += std::llround(charge.m_Amount);
    ingots += charge.m_Ingots;
  }
  // When only monthly cards or unusable amounts came back, nothing is announced.
  if (count == 0) return;
  ShowMsgBox(UTF8ToGB18030(FormatToString("接收到%d笔充值，充值金额%lld元，得到%lld元宝。", count, yuan, ingots).c_str()));
}

void CSmUIPayDlg::OnBuy(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  // A sender that is no node gives -1, which the range check below turns away.
  const int index = button != nullptr ? GetNameIndex(button) : -1;
  if (index < 0 || index >= kRows) return;
  // The credit is learnt by the tick's queries, not from the page.
  if (PayProduct(GetPayItem(index))) m_bWaitPayRt = true;
}

void CSmUIPayDlg::OnShortcut(gx::GxObject* sender) {
  // Shortcuts 0 and 1 both lead to the first-recharge package.
  static constexpr uint8_t kOfferKinds[kShortcuts] = {1, 1, 3, 2};
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  const int index = button != nullptr ? GetNameIndex(button) : -1;
  // The index picks from kOfferKinds, so it must be in range first. Shortcut 2 opens kind 3 and
  // shortcut 3 opens kind 2.
  if (index < 0 || index >= kShortcuts) return;
  if (CSmUIBase* ui = GetUI()) ui->OpenPaymentOffer(kOfferKinds[index]);
}

// Unlike OnBuy this does not start the wait for a credit, and OnQueryGetPointRt leaves monthly
// cards out of its announcement.
void CSmUIPayDlg::BuyMonthCard() { PayProduct(m_MonthCard); }

bool CSmUIPayDlg::PayProduct(const SExcelPayTable& row) {
  // The ID of a default-built row marks "no product"; GetPayItem's empty row and a monthly card
  // not yet set both carry it.
  if (row.m_ID == SExcelPayTable().m_ID) return false;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return false;
  VnSDK_PayProduct(player->GetGID(), row.m_ID);
  return true;
}

void CSmUIPayDlg::OnMyRights() {
  const int level = vipstanding::VipLevel();
  // A player without VIP gets a tip and the recharge dialog stays up, since LeaveForRights has not
  // run yet.
  if (level == 0) {
    if (CSmUIBase* ui = GetUI()) {
      std::string tip = UTF8ToGB18030("您还不是VIP，没有任何特权");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    return;
  }
  LeaveForRights();
  if (CSmUIBase* ui = GetUI()) {
    // The level is set before ShowDlg(true), which keeps it; with false the dialog would work out
    // the page after the player's own. A trial is shown page 1.
    ui->m_UINewVipRightsShow.SetVipShowLv(vipstanding::IsTrialVip() ? 1 : level);
    ui->m_UINewVipRightsShow.ShowDlg(true);
  }
}

void CSmUIPayDlg::OnRightsInfo() {
  LeaveForRights();
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.ShowDlg(false);
}

void CSmUIPayDlg::LeaveForRights() {
  // The mall stays hidden behind the privileges; their close opens this
  // dialog as the mall's recharge, whose close brings the mall back.
  m_nFrom = kFromMain;
  // Must follow the reset of m_nFrom: hiding with kFromMall would bring the mall back, and with
  // kFromVip would reopen the privileges by itself.
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.SetBackType(CSmUINewVipRightsShow::kBackPay);
}

void CSmUIPayDlg::UpdatePay(float /*dt*/) {
  // The tick runs as long as the dialog is shown, but sends something only between a buy and its
  // credited answer.
  if (m_bWaitPayRt) QueryPayResult();
}

// Shows or hides the dialog together with the one it was opened from, its tick and its glows.
// m_nFrom must be set before showing and stay unchanged until the hide that reads it.
void CSmUIPayDlg::setVisible(bool visible) {
  CSmUIBase* ui = GetUI();
  if (visible) {
    // Uses setVisible and not OnClose: with the way back set, OnClose would open this dialog
    // again.
    if (ui != nullptr && m_nFrom == kFromVip) ui->m_UINewVipRightsShow.setVisible(false);
    if (ui != nullptr && m_nFrom == kFromMall) ui->m_UIMallDlg.setVisible(false);
    // The dialog can be shown again while already up, as OnPayListRt does; the flag keeps the tick
    // from being scheduled twice.
    if (!m_bTick) schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIPayDlg::UpdatePay), kPayTick);
    m_bTick = true;
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, true);
  CSmUIXMLBase::setVisible(visible);
  if (visible) {
    ShowGridEffects(true);
    return;
  }
  if (ui != nullptr && m_nFrom == kFromVip) ui->m_UINewVipRightsShow.ShowDlg(false);
  if (ui != nullptr && m_nFrom == kFromMall) ui->m_UIMallDlg.setVisible(true);
  // Reset only after both tests above have read it. A second hide then finds kFromMain and reopens
  // nothing.
  m_nFrom = kFromMain;
  if (m_bTick) unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIPayDlg::UpdatePay));
  m_bTick = false;
  ShowGridEffects(false);
}

void CSmUIPayDlg::ShowGridEffects(bool show) {
  for (int i = 0; i < kShortcuts; ++i) {
    if (!show) {
      // A glow is made only for an empty slot, so showing the dialog twice does not stack two on
      // one shortcut, and each hide has to drop them for the next showing.
      DropKeptEffect(m_pGridEffect[i]);
    } else if (m_pShortcut[i] != nullptr && m_pGridEffect[i] == nullptr) {
      m_pGridEffect[i] =
          KeepEffect(CreateEffectOnNodeAttachFirst(kGridEffectPosition, 0, kGridEffect, m_pShortcut[i]));
    }
  }
}
