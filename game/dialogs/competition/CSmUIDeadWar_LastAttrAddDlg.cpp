/*
 * Shows the bonus on offer and sends back one choice of attribute. ShowDlg fills the labels from
 * the server's record; a tap on an attribute or on close ends in SendChoice, which replies, hides
 * the dialog and starts the backdrop's delayed hide.
 */
#include "game/dialogs/competition/CSmUIDeadWar_LastAttrAddDlg.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kBonusLabels = 6;

}  // namespace

CSmUIDeadWar_LastAttrAddDlg::CSmUIDeadWar_LastAttrAddDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_LastAttrAddDlg::BuildDlg() {
  if (!BuildByXml("ui_DeadWar_Last_Add_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_LastAttrAddDlg::OnCloseClicked));
  for (const char* button : kAttrButtons) {
    RegisterCallFuncWithSender(button, static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDeadWar_LastAttrAddDlg::OnAttrClicked));
  }
  return true;
}

bool CSmUIDeadWar_LastAttrAddDlg::ShowDlg(const S_GS_C_DeadWar_Ask_LastDay_AttrAdd& record) {
  // Comes before setVisible, so this dialog ends up shown whatever the call hides.
  HideDeadWarDialogs();
  setVisible(true);
  ShowDeadWarBackdrop(true, false);
  if (CSmLabel* stars = GetLabel("label_text_star")) stars->SetStringFormat("%d", record.m_Stars);
  // The full-width percent sign is plain text to the formatter, so %d is the only conversion and
  // takes the one bonus.
  const std::string percent = UTF8ToGB18030("%d％");
  for (int i = 0; i < kBonusLabels; ++i) {
    if (CSmLabel* label = GetLabel("label_text_add_" + std::to_string(i)))
      label->SetStringFormat(percent.c_str(), record.m_Bonus);
  }
  return true;
}

void CSmUIDeadWar_LastAttrAddDlg::SendChoice(int choice) {
  if (choice < 0 || choice >= kAttrCount) return;
  S_C_GS_DeadWar_Ask_AttrAdd_Rt reply;
  reply.m_Choice = static_cast<uint8_t>(choice);
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarLastDayAttrAdd, reply, false);
  ShowCompetitionWaiting();
  setVisible(false);
  ShowDeadWarBackdrop(false, true);
}

void CSmUIDeadWar_LastAttrAddDlg::OnAttrClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  for (int i = 0; i < kAttrCount; ++i) {
    // The position in kAttrButtons is the choice sent: bt_attr_WuFang sends 2.
    if (button->getName() == kAttrButtons[i]) SendChoice(i);
  }
}

void CSmUIDeadWar_LastAttrAddDlg::OnCloseClicked() {
  // SendChoice asks for a delayed backdrop hide; the immediate one below must follow it to have
  // the last word.
  SendChoice(0);
  setVisible(false);
  ShowDeadWarBackdrop(false, false);
}
