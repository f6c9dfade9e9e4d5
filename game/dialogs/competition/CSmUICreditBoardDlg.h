#pragma once

#include "game/protocol/CreditBoardRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUICommonFullBgDlg;
class CSmUIGymkhana;
class CSmUIXMLScrollBase;

// The camp credit board ("ui_credit_board_dlg.layout"): one board's first
// list, a row per player with place, name and level, over the arena, which
// it hides while up and brings back when closed. Its camp buttons do nothing.
class CSmUICreditBoardDlg : public CSmUIXMLBase {
 public:
  void SetDialogs(CSmUICommonFullBgDlg* background, CSmUIGymkhana* arena);
  bool BuildDlg();
  void SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply);
  void setVisible(bool show) override;
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void OnCloseClicked();
  void OnCampClicked(gx::GxObject*) {}
  const SCS2CC_QueryRoleCreditBoardInfoRet& GetReply() const { return m_Reply; }

 private:
  SCS2CC_QueryRoleCreditBoardInfoRet m_Reply;
  CSmUIXMLScrollBase* m_pList = nullptr;
  gx::GxMenuItem* m_pCampButtons[3] = {};
  CSmUICommonFullBgDlg* m_pBackground = nullptr;
  CSmUIGymkhana* m_pArena = nullptr;
};
