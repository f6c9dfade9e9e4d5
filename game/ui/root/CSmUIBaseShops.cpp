// The UI root's shop dialogs: the entry through which the main screen, the
// NPC shop and the foster dialog open the recharge dialog, and the monthly
// card's state and offer the main screen reads and opens.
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
}

void CSmUIBase::UninstallShops() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = nullptr;
  features.m_IsHaveKeeping = nullptr;
  features.m_IsTodayCanGetPoint = nullptr;
  features.m_IsFirstRechargeTaken = nullptr;
  features.m_ShowDoKeepingDlg = nullptr;
}
