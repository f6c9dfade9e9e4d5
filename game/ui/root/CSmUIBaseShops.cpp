// The UI root's shop dialogs: the entries through which the main screen, the
// NPC shop and the foster dialog open the recharge dialog, the monthly card's
// state and offer the main screen reads and opens, and through which the main
// screen, the recharge dialog and the top bar reach the mall and the settings;
// the recharge a refused purchase offers.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallShops() {
  m_UIDoKeepingDlg.SetPayDlg(&m_UIPayDlg);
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
}

void CSmUIBase::UninstallShops() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = nullptr;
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
