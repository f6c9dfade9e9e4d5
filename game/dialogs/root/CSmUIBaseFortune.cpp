// The UI root's silver-for-ingots dialog and helper guide: the main screen's
// buttons open them (the fortune refreshed first), the server's exchange info
// reaches the fortune through the main screen, the top bar's close hides
// them, and the guide's go buttons open their targets.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallFortune() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenZhaoCaiShenFu = [this] {
    m_UIZhaoCaiShenFuDlg.RefreshInfo();
    m_UIZhaoCaiShenFuDlg.setVisible(true);
  };
  features.m_SetZhaoCaiShenFu = [this](const S_GS_C_ZhaoCaiShenFu& info) { m_UIZhaoCaiShenFuDlg.SetZhaoCaiInfo(info); };
  features.m_HideZhaoCaiShenFu = [this] { m_UIZhaoCaiShenFuDlg.setVisible(false); };
  features.m_ShowHelper = [this](bool show) { m_UI360Helper.setVisible(show); };
  m_UI360Helper.SetOpenTarget([this](int target) { OpenHelperTarget(target); });
}

void CSmUIBase::UninstallFortune() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenZhaoCaiShenFu = nullptr;
  features.m_SetZhaoCaiShenFu = nullptr;
  features.m_HideZhaoCaiShenFu = nullptr;
  features.m_ShowHelper = nullptr;
}
