#pragma once

#include "game/protocol/CreditBoardRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUICommonFullBgDlg;
class CSmUIMain;

// The dead-war board ("ui_DeadWar_Board_dlg.layout"): six tabs, one per
// dead-war board, each asking the centre server for its board; the reply's
// first list shows as a row per ranked role. It fills without showing.
class CSmUIDeadWar_BoardDlg : public CSmUIXMLBase {
 public:
  static constexpr int kTabCount = 6;

  void SetDialogs(CSmUICommonFullBgDlg* background, CSmUIMain* main);
  bool BuildDlg();
  void SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply);
  void SelectBoardType(int index);
  int GetSelectedTab() const { return m_nSelectedTab; }
  const SCS2CC_QueryRoleCreditBoardInfoRet& GetReply() const { return m_Reply; }
  void setVisible(bool show) override;
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;

  void OnCloseClicked() { setVisible(false); }
  void OnPrizeClicked();
  void OnBoardTypeClicked(gx::GxObject* sender);

 private:
  SCS2CC_QueryRoleCreditBoardInfoRet m_Reply;
  int m_nSelectedTab = 0;
  gx::GxMenuItem* m_pTabs[kTabCount] = {};
  CSmUICommonFullBgDlg* m_pBackground = nullptr;
  CSmUIMain* m_pMain = nullptr;
};
