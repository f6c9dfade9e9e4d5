// The UI root's task model, world map and daily-task window: how the main
// screen, the top bar and the helper targets reach them, and what they
// reach of the root's other dialogs.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

// Fills the shared hook table with lambdas that hold this, so UninstallTaskDialogs must run before
// the root goes away. The hooks let other dialogs reach these without knowing the root's class.
void CSmUIBase::InstallTaskDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowTaskDlg = [this](bool show) { m_UITask.setVisible(show); };
  features.m_ShowMapDlg = [this](bool show) {
    m_UIMapDlg.setVisible(show);
    // Refreshes on each request to show, even if the map is already open; a request to hide skips
    // it.
    if (show) m_UIMapDlg.RefreshMap();
  };
  // Closing a closed window leaves the top bar and the button mark alone.
  features.m_ShowDayTaskDlg = [this](bool show) {
    // With show false and the window hidden, both tests fail and ShowDlg is not called. With show
    // true it is called even when the window is already open.
    if (show || m_UIDayTaskDlg.isVisible()) m_UIDayTaskDlg.ShowDlg(show);
  };
  features.m_IsCurrentTaskInStage = [this] { return m_UITask.IsCurrentTaskInStage(); };
  features.m_GetCurrentTaskText = [this] { return m_UITask.GetCurrentTaskText(); };
  features.m_GoToCurrentTask = [this] { m_UITask.GoToCurrentTask(); };
  features.m_RefreshTaskButton = [this] { m_UIMain.RefreshTaskButton(); };
  features.m_SetDayTaskBadge = [this](int count) { m_UIMain.SetDayTaskBadge(count); };
  features.m_SetButtonTipMark = [this](int index, bool show) { m_UIMain.SetButtonTipMark(index, show); };
  // The two background hooks fix ShowBg's second argument, false for this one and true for the
  // next, so callers choose just whether to show.
  features.m_ShowFullNoneBg = [this](bool show) { m_UICommonBgFullNoneDlg.ShowBg(show, false); };
  features.m_ShowFullBg = [this](bool show) { m_UICommonFullBgDlg.ShowBg(show, true); };
  features.m_OpenEquipStrongDlg = [this](int tab) { m_UIMainUp.OpenEquipStrongDlg(tab); };
  // Opens with 0, the same call that helper target 23 makes.
  features.m_OpenSkillLearn = [this] { m_UIMainUp.OpenSkillLearn(0); };
  features.m_OpenSilverBuy = [this] { m_UIMain.OnZhaoCaiClicked(); };
  features.m_OpenBigHero = [this] { m_UIMainUp.OpenBigHeroTraining(); };
  features.m_OpenMingGeZhaoHun = [this] { m_UIMainUp.OpenMingGeZhaoHun(); };
}

// Clears the sixteen entries set by InstallTaskDialogs. A hook added there needs its line here, or
// the table keeps a lambda with a dangling root pointer.
void CSmUIBase::UninstallTaskDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowTaskDlg = nullptr;
  features.m_ShowMapDlg = nullptr;
  features.m_ShowDayTaskDlg = nullptr;
  features.m_IsCurrentTaskInStage = nullptr;
  features.m_GetCurrentTaskText = nullptr;
  features.m_GoToCurrentTask = nullptr;
  features.m_RefreshTaskButton = nullptr;
  features.m_SetDayTaskBadge = nullptr;
  features.m_SetButtonTipMark = nullptr;
  features.m_ShowFullNoneBg = nullptr;
  features.m_ShowFullBg = nullptr;
  features.m_OpenEquipStrongDlg = nullptr;
  features.m_OpenSkillLearn = nullptr;
  features.m_OpenSilverBuy = nullptr;
  features.m_OpenBigHero = nullptr;
  features.m_OpenMingGeZhaoHun = nullptr;
}
