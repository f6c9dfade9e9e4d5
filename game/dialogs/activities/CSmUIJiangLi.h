#pragma once

#include <vector>

#include "game/protocol/RewardCentreRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The reward centre ("ui_JiangLi_dlg.layout"): a full-screen list of the
// player's achievement rewards with their progress, the claimable ones first,
// with the player's ingots and silver. The server sends the list on request
// (31903 → 37004) and answers a claim (31904) with the claimed reward and its
// successor (37005).
class CSmUIJiangLi : public CSmUIXMLBase {
 public:
  CSmUIJiangLi();

  bool BuildDlg();
  void ShowDlg() { setVisible(true); }
  // Asks for the list with the waiting box up, and shows the dialog.
  void RequestList();
  // A received list: claimable rewards first, each group in received order.
  void SetList(const std::vector<SJiangLiInfo>& list);
  // A claim result: its message, and the entry replaced by its successor or
  // removed.
  void OnAward(const S_GS_C_JiangLiAward& award);
  void RefreshMoney();
  // A change of visibility takes the full-screen background with it and
  // hides the top bar while shown.
  void setVisible(bool show) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  const std::vector<SJiangLiInfo>& GetList() const { return m_JiangLiList; }

 private:
  void OnCloseClicked() { setVisible(false); }
  // The activities tab hides the dialog too.
  void OnActivityClicked() { setVisible(false); }
  void OnActivityEnterClicked(gx::GxObject* sender);

  std::vector<SJiangLiInfo> m_JiangLiList;
};
