// A privilege cell: its icon, name and the description its button tells.
#include "game/dialogs/shops/CSmUIVipDescSub.h"

#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

bool CSmUIVipDescSub::BuildDlg() {
  // Drags over the cell's button reach the grid.
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_VipDescSub_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_Right_0", static_cast<gx::SEL_CALLFUNC>(&CSmUIVipDescSub::OnRight));
  return true;
}

void CSmUIVipDescSub::SetIcon(int iconID) {
  if (gx::GxNode* button = GetMenuItem("bt_Right_0")) SetItemIcon(iconID, button, 0, false, true);
}

void CSmUIVipDescSub::SetName(const std::string& name) {
  m_strName = name;
  SetLabelText(GetLabel("lbl_right_name_0"), "%s", name.c_str());
}

void CSmUIVipDescSub::OnRight() { ShowMsgBox(m_strDesc); }
