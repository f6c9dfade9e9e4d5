/*
 * Asks the server for one board at a time and lists the reply. SelectBoardType marks the tab and
 * sends the query; SetCreditBoardInfo later stores the answer and refreshes the list, whose rows
 * OnScrollWndScroll fills from that stored copy. Opening and closing also switch the shared
 * background.
 */
#include "game/dialogs/competition/CSmUIDeadWar_BoardDlg.h"

#include <string>

#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

void CSmUIDeadWar_BoardDlg::SetDialogs(CSmUICommonFullBgDlg* background, CSmUIMain* main) {
  m_pBackground = background;
  m_pMain = main;
}

bool CSmUIDeadWar_BoardDlg::BuildDlg() {
  if (!BuildByXml("ui_DeadWar_Board_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_BoardDlg::OnCloseClicked));
  RegisterCallFunc("bt_prize", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_BoardDlg::OnPrizeClicked));
  RegisterCallFuncRange("bt_board_type_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDeadWar_BoardDlg::OnBoardTypeClicked),
                        0, kTabCount);
  for (int i = 0; i < kTabCount; ++i) m_pTabs[i] = GetMenuItem("bt_board_type_" + std::to_string(i));
  if (gx::GxMenuItem* prize = GetMenuItem("bt_prize")) prize->setVisible(false);
  SetTouchEnable(true);
  return true;
}

void CSmUIDeadWar_BoardDlg::OnBoardTypeClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  const int index = button != nullptr ? GetNameIndex(button) : -1;
  if (index >= 0 && index < kTabCount) SelectBoardType(index);
}

void CSmUIDeadWar_BoardDlg::SelectBoardType(int index) {
  for (int i = 0; i < kTabCount; ++i) {
    // The chosen tab is disabled, so it can't be tapped again while it is selected; the other tabs
    // become tappable.
    if (m_pTabs[i] != nullptr) m_pTabs[i]->setEnabled(i != index);
  }
  m_nSelectedTab = index;
  // Tabs count from 0 but the query's boards from 1: tab 0 asks for board 1, tab 5 for board 6.
  SendCreditBoardQuery(static_cast<uint8_t>(index + 1), 1);
  ShowCompetitionWaiting();
}

void CSmUIDeadWar_BoardDlg::SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply) {
  // The copy must be in place before the refresh, because the rows read m_Reply and not the
  // argument.
  m_Reply = reply;
  if (CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list")) {
    list->RefreshTableView(static_cast<int>(m_Reply.m_List1.size()), true, true);
  }
}

void CSmUIDeadWar_BoardDlg::setVisible(bool show) {
  // The background is told only of a real change, so a repeated show or hide doesn't reach it
  // twice. The test has to come before the base call, which changes what isVisible returns.
  if (show != isVisible() && m_pBackground != nullptr) m_pBackground->ShowBg(show, true);
  CSmUIXMLBase::setVisible(show);
}

void CSmUIDeadWar_BoardDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  if (gx::GxNode* look = cell->GetMenuItem("bt_look")) look->setVisible(false);
  CSmLabel* labels[6];
  for (int i = 0; i < 6; ++i) {
    labels[i] = cell->GetLabel("label_" + std::to_string(i));
    // A cell lacking one of the six labels is left as it was, since nothing is written until all
    // are found.
    if (labels[i] == nullptr) return;
  }
  // A row past the end of the list is blanked, so it keeps no text from an earlier entry.
  if (index >= m_Reply.m_List1.size()) {
    for (CSmLabel* label : labels) label->SetStringFormat("%s", "");
    return;
  }
  const SCreditBoardRoleInfo& entry = m_Reply.m_List1[index];
  // The rank counts from 0 and the shown place from 1. The place goes to label_4, not to the first
  // label.
  labels[4]->SetStringFormat("%d", static_cast<int>(EntryRank(entry) + 1));
  labels[0]->SetStringFormat("%s", entry.m_Base.m_strName.c_str());
  labels[1]->SetStringFormat("%d", EntryLevel(entry));
  labels[2]->SetStringFormat("%d", entry.m_Base.m_Short2);
  labels[3]->SetStringFormat("%d", entry.m_Base.m_Short3);
  labels[5]->SetStringFormat("%d", static_cast<int>(EntryPoints(entry)));
}

void CSmUIDeadWar_BoardDlg::OnPrizeClicked() {
  if (m_pMain != nullptr) m_pMain->OnDeadWarPrizeClicked();
}
