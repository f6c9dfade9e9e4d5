/*
 * Shows a ranked list of roles over a full background, in place of the arena dialog.
 * SetCreditBoardInfo keeps the reply and refreshes the list, whose cells OnScrollWndScroll fills
 * from that kept copy. Visibility changes go through setVisible, which also switches the
 * background and the upper bar. BuildDlg has to find the list before a reply can fill it.
 */
#include "game/dialogs/competition/CSmUICreditBoardDlg.h"

#include <string>

#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

void CSmUICreditBoardDlg::SetDialogs(CSmUICommonFullBgDlg* background, CSmUIGymkhana* arena) {
  m_pBackground = background;
  m_pArena = arena;
}

bool CSmUICreditBoardDlg::BuildDlg() {
  if (!BuildByXml("ui_credit_board_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUICreditBoardDlg::OnCloseClicked));
  RegisterCallFuncRange("bt_Camp_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUICreditBoardDlg::OnCampClicked), 0, 3);
  m_pList = GetScrollWindow("scroll_list");
  for (int i = 1; i <= 2; ++i) {
    m_pCampButtons[i] = GetMenuItem("bt_Camp_" + std::to_string(i));
    if (m_pCampButtons[i] != nullptr) m_pCampButtons[i]->setVisible(false);
  }
  if (m_pCampButtons[1] != nullptr) m_pCampButtons[1]->setEnabled(false);
  SetTouchEnable(true);
  return true;
}

void CSmUICreditBoardDlg::SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply) {
  m_Reply = reply;
  // The reply must be stored first, since both the row count and the cells' contents are read from
  // m_Reply.
  if (m_pList != nullptr) m_pList->RefreshTableView(static_cast<int>(m_Reply.m_List1.size()), true, true);
  setVisible(true);
}

void CSmUICreditBoardDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  CSmLabel* labels[4];
  for (int i = 0; i < 4; ++i) {
    labels[i] = cell->GetLabel("label_" + std::to_string(i));
    if (labels[i] == nullptr) return;
  }
  if (index < m_Reply.m_List1.size()) {
    const SCreditBoardRoleInfo& entry = m_Reply.m_List1[index];
    // Ranks count from 0 and are shown from 1.
    labels[0]->SetStringFormat("%d", static_cast<int>(EntryRank(entry) + 1));
    labels[1]->SetStringFormat("%s", entry.m_Base.m_strName.c_str());
    labels[2]->SetStringFormat("%d", EntryLevel(entry));
  } else {
    // A row past the end of the list is blanked, so the cell keeps no text from an earlier use.
    for (int i = 0; i < 3; ++i) labels[i]->SetStringFormat("%s", "");
  }
  labels[3]->setVisible(false);
  if (gx::GxMenuItem* check = cell->GetMenuItem("bt_check")) check->setEnabled(false);
}

void CSmUICreditBoardDlg::setVisible(bool show) {
  // Compared before the base call changes the flag. A second reply while the dialog is open
  // therefore leaves the background, bar and arena alone.
  if (show != isVisible()) {
    if (m_pBackground != nullptr) m_pBackground->ShowBg(show, true);
    if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(show, true);
    if (show && m_pArena != nullptr) m_pArena->setVisible(false);
  }
  CSmUIXMLBase::setVisible(show);
}

void CSmUICreditBoardDlg::OnCloseClicked() {
  setVisible(false);
  // Hiding alone does not bring the arena back; only closing by the button does.
  if (m_pArena != nullptr) m_pArena->ShowDlg(true);
}
