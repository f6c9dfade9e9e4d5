#pragma once

#include "game/ui/CSmUIXMLBase.h"

struct SGS2CC_Keeping_Open;

// The monthly card's day list ("ui_Keeping_dlg.layout"): thirty day cells
// marking the days whose ingots were received, today's cell, the days begun
// and the ingots a day. Built on its first open answer.
class CSmUIKeepingDlg : public CSmUIXMLBase {
 public:
  CSmUIKeepingDlg();

  bool BuildDlg();
  // Shown once built; a failed build leaves it hidden.
  void ShowDlg();
  // Fills and shows the list from an open answer whose card is open; the
  // ingots a day come from the card's record the UI root's monthly-card
  // dialog keeps. A closed card changes nothing.
  void ShowKeeping(const SGS2CC_Keeping_Open& open);

 private:
  void OnCloseClicked() { setVisible(false); }
};
