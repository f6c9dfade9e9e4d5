// The UI root's shop dialogs: the entries through which the main screen, the
// NPC shop and the foster dialog open the recharge dialog, and through which
// the other dialogs reach the VIP privileges.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallShops() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = [this](int from) { m_UIPayDlg.OpenPayDlg(from); };
  features.m_ShowVipRights = [this](bool keepPage) { m_UINewVipRightsShow.ShowDlg(keepPage); };
  features.m_HideVipRights = [this] { m_UINewVipRightsShow.setVisible(false); };
  features.m_SetVipRightsBackType = [this](uint8_t backType) { m_UINewVipRightsShow.SetBackType(backType); };
  features.m_SetVipShowLv = [this](int level) { m_UINewVipRightsShow.SetVipShowLv(level); };
  m_UINewVipRightsShow.SetTips(&m_UIItemTip, &m_UIEquipTip);
  m_UIVipShop.SetVipDesc(&m_UIVipDesc);
}

void CSmUIBase::UninstallShops() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenPayDlg = nullptr;
  features.m_ShowVipRights = nullptr;
  features.m_HideVipRights = nullptr;
  features.m_SetVipRightsBackType = nullptr;
  features.m_SetVipShowLv = nullptr;
}
