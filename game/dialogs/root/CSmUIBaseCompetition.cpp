// The UI root's part in the arena, the boards and the dead war: the root's
// dialogs each of them reaches.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallCompetition() {
  m_UIGymkhana.SetDialogs(&m_UICommonBgFullDlg, &m_UIMain, &m_UICheckRoleWnd);
  m_UICreditBaord.SetDialogs(&m_UICommonBgDlg, &m_UICheckRoleWnd);
  m_UICreditBoardDlg.SetDialogs(&m_UICommonFullBgDlg, &m_UIGymkhana);
  m_UIDeadWar_BoardDlg.SetDialogs(&m_UICommonFullBgDlg2, &m_UIMain);
  m_UIDeadWar_BgDlg.SetTopBar(&m_UIMainUp);
}
