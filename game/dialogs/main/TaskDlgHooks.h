#pragma once

#include <functional>

// What the task model, the day-task dialog and the map dialog ask of the
// dialogs around them: the main screen's task button, daily-task badge and
// button marks, the backgrounds they show behind themselves, and the
// dialogs the day task's go-to opens. The UI root installs them; an empty
// entry is skipped.
struct STaskDlgHooks {
  // The main screen: its task button redrawn from the model; the daily-task
  // badge (0 hides it); the notice mark of a button.
  std::function<void()> m_RefreshTaskButton;
  std::function<void(int count)> m_SetDayTaskBadge;
  std::function<void(int index, bool show)> m_SetButtonTipMark;
  // The full-screen background without picture (day tasks) and the first
  // full-screen background with its large picture (map).
  std::function<void(bool show)> m_ShowFullNoneBg;
  std::function<void(bool show)> m_ShowFullBg;
  // What the day task's go-to opens: equipment strengthening on a tab, the
  // skill dialog (unless up), the silver-buying dialog, an activity, the
  // big-hero dialog, soul summoning.
  std::function<void(int tab)> m_OpenEquipStrongDlg;
  std::function<void()> m_OpenSkillLearn;
  std::function<void()> m_OpenSilverBuy;
  std::function<void(int activityId)> m_EnterActivity;
  std::function<void()> m_OpenBigHero;
  std::function<void()> m_OpenMingGeZhaoHun;
};

STaskDlgHooks& GetTaskDlgHooks();
