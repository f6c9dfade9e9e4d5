#pragma once

#include "game/ui/CSmUIXMLBase.h"

// A dialog slot of the UI root without layout or content: the buddy manager
// asks it to refresh after a change of the buddy list or the line-up, and it
// has nothing to do in answer.
class CSmUIRoleSelectDlg : public CSmUIXMLBase {
 public:
  CSmUIRoleSelectDlg() { SetTouchEnable(true); }

  bool BuildDlg() { return true; }
  void Refresh() {}
  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }
};
