// The UI root's task model, world map and daily-task window: how the main
// screen, the top bar and the helper targets reach them, and what they
// reach of the root's other dialogs.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/TaskDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallTaskDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowTaskDlg = [this](bool show) { m_UITask.setVisible(show); };
  features.m_ShowMapDlg = [this](bool show) {
    m_UIMapDlg.setVisible(show);
    if (show) m_UIMapDlg.RefreshMap();
  };
  // Closing a closed window leaves the top bar and the button mark alone.
  features.m_ShowDayTaskDlg = [this](bool show) {
    if (show || m_UIDayTaskDlg.isVisible()) m_UIDayTaskDlg.ShowDlg(show);
  };
  features.m_IsCurrentTaskInStage = [this] { return m_UITask.IsCurrentTaskInStage(); };
  features.m_GetCurrentTaskText = [this] { return m_UITask.GetCurrentTaskText(); };
  features.m_GoToCurrentTask = [this] { m_UITask.GoToCurrentTask(); };

  STaskDlgHooks& tasks = GetTaskDlgHooks();
  tasks.m_RefreshTaskButton = [this] { m_UIMain.RefreshTaskButton(); };
  tasks.m_SetDayTaskBadge = [this](int count) { m_UIMain.SetDayTaskBadge(count); };
  tasks.m_SetButtonTipMark = [this](int index, bool show) { m_UIMain.SetButtonTipMark(index, show); };
  tasks.m_ShowFullNoneBg = [this](bool show) { m_UICommonBgFullNoneDlg.ShowBg(show, false); };
  tasks.m_ShowFullBg = [this](bool show) { m_UICommonFullBgDlg.ShowBg(show, true); };
  tasks.m_OpenEquipStrongDlg = [this](int tab) { m_UIMainUp.OpenEquipStrongDlg(tab); };
  tasks.m_OpenSkillLearn = [this] { m_UIMainUp.OpenSkillLearn(0); };
  tasks.m_OpenSilverBuy = [this] { m_UIMain.OnZhaoCaiClicked(); };
  tasks.m_EnterActivity = [this](int activity) { m_pFeatures->EnterActivity(activity); };
  tasks.m_OpenBigHero = [this] { m_UIMainUp.OpenBigHeroTraining(); };
  tasks.m_OpenMingGeZhaoHun = [this] { m_UIMainUp.OpenMingGeZhaoHun(); };
}

void CSmUIBase::UninstallTaskDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowTaskDlg = nullptr;
  features.m_ShowMapDlg = nullptr;
  features.m_ShowDayTaskDlg = nullptr;
  features.m_IsCurrentTaskInStage = nullptr;
  features.m_GetCurrentTaskText = nullptr;
  features.m_GoToCurrentTask = nullptr;
  GetTaskDlgHooks() = STaskDlgHooks();
}
