// The VIP list: its levels' details and buy buttons, the player's level and
// what the next level still needs.
#include "game/dialogs/shops/CSmUIVipShop.h"

#include <optional>
#include <string>

#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/CSmUIVipDesc.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

CSmUIVipShop::CSmUIVipShop() { SetTouchEnable(true); }

bool CSmUIVipShop::BuildDlg() {
  if (!BuildByXml("ui_Vip_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // Button indices start at 0 and levels at 1, so index i stands for level i + 1 throughout this
  // dialog.
  RegisterCallFuncRange("bt_Detail_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIVipShop::OnDetail), 0, kLevels);
  RegisterCallFuncRange("bt_Buy_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIVipShop::OnBuy), 0, kLevels);
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIVipShop::OnClose));
  RegisterCallFunc("bt_MyRight", static_cast<gx::SEL_CALLFUNC>(&CSmUIVipShop::OnMyRight));
  m_pCurVipLv = GetLabelBMFont("lbl_CurVipLv");
  for (int i = 0; i < kLevels; ++i) {
    const std::string n = std::to_string(i);
    // Each label is looked up inside its own item window; index 0 reads 1 and index 9 reads 10.
    // The leading :: reaches the free function, which the member of the same name would hide.
    SetLabelBMFontText(::GetLabelBMFont(FindWnd("wnd_item_show_" + n), "lbl_Vip_lv_" + n), "%d", i + 1);
  }
  return true;
}

// CloseAllDlgs runs ahead of the base call, so the show has the last word on this dialog's
// visibility. The standing is read again at each showing and is not updated while the dialog stays
// open.
void CSmUIVipShop::setVisible(bool visible) {
  if (visible) {
    if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
  }
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UICommonFullBgDlg.ShowBg(visible, true);
    ui->m_UIMainUp.SetBarHidden(visible, true);
  }
  CSmUIXMLBase::setVisible(visible);
  if (visible) RefreshStanding();
}

void CSmUIVipShop::RefreshStanding() {
  // Hidden first, so that only the trial branch brings the mark back.
  SetNodeShown(FindWnd("pic_VipTiYan"), false);
  if (vipstanding::IsTrialVip()) {
    SetNodeShown(m_pCurVipLv, false);
    SetNodeShown(FindWnd("pic_VipTiYan"), true);
  } else {
    SetNodeShown(m_pCurVipLv, true);
    SetLabelBMFontText(m_pCurVipLv, "%d", vipstanding::VipLevel());
  }
  const int next = vipstanding::VipLevel() + 1;
  const std::optional<int> threshold = vipstanding::Threshold(next);
  gx::GxNode* desc = FindWnd("lbl_ChongZhiDesc");
  for (gx::GxNode* node : {desc, FindWnd("lbl_NextVipLv"), FindWnd("pic_NextVip")}) {
    // Without a threshold for the next level, the three nodes that speak of it are hidden and the
    // method ends there.
    SetNodeShown(node, threshold.has_value());
  }
  if (!threshold) return;
  // At level 3, with 5000 needed for level 4 and 4200 recharged, the text names 800; a total
  // beyond the threshold gives 0.
  const int missing = *threshold - vipstanding::RechargeTotal();
  vipstanding::SetUtf8Text(GetLabel("lbl_ChongZhiDesc"),
                           FormatToString("充值：%d元宝成为", missing > 0 ? missing : 0));
  SetLabelBMFontText(GetLabelBMFont("lbl_NextVipLv"), "%d", next);
}

void CSmUIVipShop::OnDetail(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  // "bt_Detail_4" opens the description of level 5.
  if (button != nullptr && m_pVipDesc != nullptr) m_pVipDesc->ShowDlg(GetNameIndex(button) + 1);
}

// The sender is ignored: whichever level's button is tapped, the same recharge dialog opens.
void CSmUIVipShop::OnBuy(gx::GxObject*) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromVip);
}

void CSmUIVipShop::OnClose() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(false, true);
  setVisible(false);
}

void CSmUIVipShop::OnMyRight() {
  if (vipstanding::VipLevel() == 0) {
    ShowMsgBox(UTF8ToGB18030("您现在还不是VIP，马上去冲值吧！"));
    return;
  }
  // The player's own level is not above itself, so ShowDlg leaves out the buy button and the
  // recharge figures.
  if (m_pVipDesc != nullptr) m_pVipDesc->ShowDlg(vipstanding::VipLevel());
}
