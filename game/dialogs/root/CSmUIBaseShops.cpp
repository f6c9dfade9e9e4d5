// The UI root's shop dialogs: the entries through which the main screen, the
// NPC shop and the foster dialog open the recharge dialog, the monthly card's
// state and offer the main screen reads and opens, through which the main
// screen, the recharge dialog and the top bar reach the mall and the
// settings, and through which the other dialogs reach the VIP privileges;
// the recharge a refused purchase offers.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallShops() {
  m_UIDoKeepingDlg.SetPayDlg(&m_UIPayDlg);
  m_UIPayDlg.SetOpenOffer([this](uint8_t kind) { OpenPaymentOffer(kind); });
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = [this](int from) { m_UIPayDlg.OpenPayDlg(from); };
  features.m_IsHaveKeeping = [this] { return m_UIDoKeepingDlg.IsHaveKeeping(); };
  features.m_IsTodayCanGetPoint = [this] { return m_UIDoKeepingDlg.IsTodayCanGetPoint(); };
  features.m_IsFirstRechargeTaken = [this] {
    const SGS2CC_Keeping_Init& card = m_UIDoKeepingDlg.GetKeeping();
    return card.m_Byte3 != 0 && card.m_Byte4 != 0;
  };
  features.m_ShowDoKeepingDlg = [this] { m_UIDoKeepingDlg.ShowDlg(false); };
  // Every caller asks for the list that opens the mall.
  features.m_RequestMallGoods = [this](int /*kind*/) { m_UIMallDlg.RequestMallGoods(false); };
  features.m_ShowMallDlg = [this](bool show) { m_UIMallDlg.setVisible(show); };
  features.m_ShowSettings = [this](bool show) { m_UISettings.setVisible(show); };
  m_UIMallDlg.SetDialogs(&m_UIMallBuyItemDlg, &m_ItemTips, &m_UIMessageBox);
  features.m_ShowVipRights = [this](bool keepPage) { m_UINewVipRightsShow.ShowDlg(keepPage); };
  features.m_HideVipRights = [this] { m_UINewVipRightsShow.setVisible(false); };
  features.m_SetVipRightsBackType = [this](uint8_t backType) { m_UINewVipRightsShow.SetBackType(backType); };
  features.m_SetVipShowLv = [this](int level) { m_UINewVipRightsShow.SetVipShowLv(level); };
  m_UINewVipRightsShow.SetTips(&m_UIItemTip, &m_UIEquipTip);
  m_UIVipShop.SetVipDesc(&m_UIVipDesc);
  m_UIPackage_Vip.SetKeepingDlg(&m_UIDoKeepingDlg);
}

void CSmUIBase::UninstallShops() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = nullptr;
  features.m_ShowVipRights = nullptr;
  features.m_HideVipRights = nullptr;
  features.m_SetVipRightsBackType = nullptr;
  features.m_SetVipShowLv = nullptr;
  features.m_IsHaveKeeping = nullptr;
  features.m_IsTodayCanGetPoint = nullptr;
  features.m_IsFirstRechargeTaken = nullptr;
  features.m_ShowDoKeepingDlg = nullptr;
  features.m_RequestMallGoods = nullptr;
  features.m_ShowMallDlg = nullptr;
  features.m_ShowSettings = nullptr;
}

void CSmUIBase::OfferRecharge(const std::string& gbkText) {
  m_UIMessageBox.ShowMsg(gbkText, true, &m_UIMain, static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnAddMoneyPointClicked),
                         nullptr, false);
}
