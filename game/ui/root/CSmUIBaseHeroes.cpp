// The UI root's hero dialogs: the foster dialog's entries through which the
// top bar closes it and the role window redraws or clears it.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallHeroDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowFosterDlg = [this](bool show) { m_UIFosterDlg.setVisible(show); };
  features.m_IsFosterDlgVisible = [this] { return m_UIFosterDlg.isVisible(); };
  features.m_RefreshFosterInfo = [this] { m_UIFosterDlg.RefreshFosterInfo(); };
  features.m_ClearFosterInfo = [this] { m_UIFosterDlg.ClearFosterInfo(); };
}

void CSmUIBase::UninstallHeroDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowFosterDlg = nullptr;
  features.m_IsFosterDlgVisible = nullptr;
  features.m_RefreshFosterInfo = nullptr;
  features.m_ClearFosterInfo = nullptr;
}
