// The UI root's shop dialogs: the recharge dialog that buys the monthly
// card, the mall's purchase dialog, tips and box, the privileges' tips, the
// VIP list's description and the package list's card; the recharge a
// refused purchase offers.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallShops() {
  m_UIDoKeepingDlg.SetPayDlg(&m_UIPayDlg);
  m_UIMallDlg.SetDialogs(&m_UIMallBuyItemDlg, &m_ItemTips, &m_UIMessageBox);
  m_UINewVipRightsShow.SetTips(&m_UIItemTip, &m_UIEquipTip);
  m_UIVipShop.SetVipDesc(&m_UIVipDesc);
  m_UIPackage_Vip.SetKeepingDlg(&m_UIDoKeepingDlg);
}

void CSmUIBase::OfferRecharge(const std::string& gbkText) {
  m_UIMessageBox.ShowMsg(gbkText, true, &m_UIMain, static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnAddMoneyPointClicked),
                         nullptr, false);
}
