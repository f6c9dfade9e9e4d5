#pragma once

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The dead war's last-day bonus ("ui_DeadWar_Last_Add_dlg.layout"): one
// percentage laid on one of five attributes, over the backdrop. A choice
// sends its attribute and lets the backdrop go a little later; closing takes
// the first attribute and removes the backdrop at once.
class CSmUIDeadWar_LastAttrAddDlg : public CSmUIXMLBase {
 public:
  static constexpr int kAttrCount = 5;
  // The attribute buttons in the order of the choices they send: life,
  // physical attack and defence, spell attack and defence.
  static constexpr const char* kAttrButtons[kAttrCount] = {"bt_attr_xue", "bt_attr_WuGong", "bt_attr_WuFang",
                                                            "bt_attr_FaGong", "bt_attr_FaFang"};

  CSmUIDeadWar_LastAttrAddDlg();
  bool BuildDlg();
  bool ShowDlg(const S_GS_C_DeadWar_Ask_LastDay_AttrAdd& record);

  void OnAttrClicked(gx::GxObject* sender);
  void OnCloseClicked();

 private:
  void SendChoice(int choice);
};
