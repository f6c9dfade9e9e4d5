// The UI root's big-hero dialog: the entries through which the top bar
// opens it, turns it to its chapter page and asks whether it is up; its
// item tip.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallBigHeroDlg() {
  m_UIBigHeroDlg.GetBigHeroChild1Dlg()->SetItemTip(&m_UIItemTip);
  m_UIBigHeroDlg.GetBigHeroChild2Dlg()->SetItemTip(&m_UIItemTip);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowBigHeroDlg = [this](bool show) { m_UIBigHeroDlg.ShowDlg(show); };
  features.m_ShowBigHeroLiLianPage = [this] { m_UIBigHeroDlg.ShowLiLianPage(); };
  features.m_IsBigHeroDlgVisible = [this] { return m_UIBigHeroDlg.isVisible(); };
}

void CSmUIBase::UninstallBigHeroDlg() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowBigHeroDlg = nullptr;
  features.m_ShowBigHeroLiLianPage = nullptr;
  features.m_IsBigHeroDlgVisible = nullptr;
}
