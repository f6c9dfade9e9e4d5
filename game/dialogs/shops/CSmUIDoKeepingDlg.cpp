// The monthly card's offer: its labels from the kept record, the buy through
// the recharge dialog and the payment poll while the recharge dialog is away.
#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"

#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"

CSmUIDoKeepingDlg::CSmUIDoKeepingDlg() { SetTouchEnable(true); }

bool CSmUIDoKeepingDlg::BuildDlg() {
  if (!BuildByXml("ui_DoKeeping_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIDoKeepingDlg::OnClose));
  RegisterCallFunc("bt_Do", static_cast<gx::SEL_CALLFUNC>(&CSmUIDoKeepingDlg::OnBuy));
  return true;
}

void CSmUIDoKeepingDlg::ShowDlg(bool /*unused*/) {
  // The layout is built on the first showing. If that fails, the dialog stays hidden and the next
  // call tries again.
  if (!IsBuild() && !BuildDlg()) return;
  SetLabelBMFontText(GetLabelBMFont("lbl_fanbei"), "%d", m_Keeping.m_Multiple);
  SetLabelBMFontText(GetLabelBMFont("lbl_RMB"), "%d", m_Keeping.m_Price);
  SetLabelBMFontText(GetLabelBMFont("lbl_de_yuanbao"), "%u", m_Keeping.m_IngotsAtOnce);
  SetLabelBMFontText(GetLabelBMFont("lbl_meitian_yuanbao"), "%u", m_Keeping.m_YuanBao);
  setVisible(true);
}

void CSmUIDoKeepingDlg::OnKeepingOpen(const SGS2CC_Keeping_Open& record) {
  m_Keeping.m_HasCard = record.m_Keeping.m_bOpen;
  // The open record brings just the held flag, so price, multiplier and ingots stay as the last
  // whole record left them. The claim stays off until SetKeepingInit replaces the record.
  m_Keeping.m_CanCollectToday = 0;
}

void CSmUIDoKeepingDlg::OnBuy() {
  if (m_pPayDlg != nullptr) m_pPayDlg->BuyMonthCard();
}

void CSmUIDoKeepingDlg::UpdatePay(float /*dt*/) {
  if (m_pPayDlg != nullptr && !m_pPayDlg->isVisible() && m_pPayDlg->IsWaitPayRt()) m_pPayDlg->QueryPayResult();
}

void CSmUIDoKeepingDlg::setVisible(bool visible) {
  // m_bTick pairs each schedule with one unschedule. ShowDlg on a dialog already open comes here
  // again with true and must not start a second poll.
  if (visible && !m_bTick) {
    schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIDoKeepingDlg::UpdatePay), CSmUIPayDlg::kPayTick);
    m_bTick = true;
  }
  CSmUIXMLBase::setVisible(visible);
  // The poll ends with this dialog's own hiding, so a payment still awaited is not asked about
  // from here until the next showing.
  if (!visible && m_bTick) {
    unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIDoKeepingDlg::UpdatePay));
    m_bTick = false;
  }
}
