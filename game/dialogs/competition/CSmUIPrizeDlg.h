#pragma once

#include <vector>

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The dead war's star prize ("ui_Prize_dlg.layout"): the stars the last five
// gates brought, how many more than last time, and the prize items in a
// list; the close button hides it.
class CSmUIPrizeDlg : public CSmUIXMLBase {
 public:
  CSmUIPrizeDlg();
  bool BuildDlg();
  bool ShowDlg(const S_GS_C_DeadWar_5GuanPrize& record);
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  const std::vector<SGLItemInfo>& GetItems() const { return m_Items; }

 private:
  void OnCloseClicked();

  std::vector<SGLItemInfo> m_Items;
  CSmLabel* m_pInfo = nullptr;
};
