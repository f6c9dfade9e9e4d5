/*
 * Puts the bonus offers on screen and sends back the attribute that was picked. ShowDlg keeps the
 * record, lights the buttons that match its offers and starts the drop-in motion. A button press
 * and the close button both go through SendChoice, which sends the attribute and starts the leave
 * motion. Both motions are given the resting position read in BuildDlg, so the build must come
 * before the first show.
 */
#include "game/dialogs/competition/CSmUIDeadWar_WinAttrAddDlg.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/DeadWarMotions.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

CSmUIDeadWar_WinAttrAddDlg::CSmUIDeadWar_WinAttrAddDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_WinAttrAddDlg::BuildDlg() {
  if (!BuildByXml("ui_ChuangGuanShuXing.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_WinAttrAddDlg::OnCloseClicked));
  for (int p = 0; p < kOfferCount; ++p) {
    RegisterCallFuncRange("bt_pos" + std::to_string(p) + "_",
                          static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDeadWar_WinAttrAddDlg::OnAttrClicked), 0, kAttrCount);
  }
  m_pStars1 = GetLabel("lab_zi1");
  m_pStarsAvailable = GetLabel("lab_zi2");
  // Read before any motion has moved the dialog; read in ShowDlg, it could catch a position
  // halfway through a motion.
  m_RestPos = getPosition();
  for (int i = 0; i < kAttrCount; ++i) {
    // Prices belong to offers, not attributes, yet are filled in the attribute loop; that works
    // only while both counts are equal.
    m_pPrices[i] = GetLabel("lab_star_need_" + std::to_string(i));
    for (int p = 0; p < kOfferCount; ++p) {
      m_pButtons[p][i] = GetMenuItem("bt_pos" + std::to_string(p) + "_" + std::to_string(i));
      // The tag holds the attribute and not the position, as the answer carries nothing else:
      // bt_pos0_2 and bt_pos2_2 both send 2.
      if (m_pButtons[p][i] != nullptr) m_pButtons[p][i]->setTag(i);
    }
    m_pHeld[i] = GetLabel("lab_cur_add_" + std::to_string(i));
  }
  return true;
}

bool CSmUIDeadWar_WinAttrAddDlg::ShowDlg(const S_GS_C_DeadWar_Ask_Gate_AttrAdd& record) {
  m_Offer = record;
  // The percent sign is the full-width one, so the formatter does not take it for the start of
  // another conversion.
  const std::string percent = UTF8ToGB18030("%d％");
  for (int a = 0; a < kAttrCount; ++a) {
    if (m_pHeld[a] != nullptr) m_pHeld[a]->SetStringFormat(percent.c_str(), record.m_CurrentBonuses[a]);
  }
  // All buttons are hidden first, because an earlier offer may have lit others.
  for (auto& position : m_pButtons) {
    for (gx::GxMenuItem* button : position)
      if (button != nullptr) button->setVisible(false);
  }
  // An offered attribute outside the three has no button to show.
  for (int p = 0; p < kOfferCount; ++p) {
    const int attr = record.m_OptionKinds[p];
    gx::GxMenuItem* button = attr < kAttrCount ? m_pButtons[p][attr] : nullptr;
    if (button != nullptr) {
      button->setVisible(true);
      // A price equal to the stars available can be paid: 5 of 5 enables the button, 6 of 5 does
      // not.
      button->setEnabled(record.m_OptionCosts[p] <= record.m_StarsAvailable);
    }
    if (m_pPrices[p] != nullptr) m_pPrices[p]->SetStringFormat(UTF8ToGB18030("×%d").c_str(), record.m_OptionCosts[p]);
  }
  if (m_pStars1 != nullptr) m_pStars1->SetStringFormat("%d", record.m_Stars1);
  if (m_pStarsAvailable != nullptr) m_pStarsAvailable->SetStringFormat("%d", record.m_StarsAvailable);
  PlayDeadWarDropIn(this, m_RestPos);
  return true;
}

void CSmUIDeadWar_WinAttrAddDlg::SendChoice(int attr) {
  // An attribute outside 0 to 2 sends nothing and starts no motion.
  if (attr < 0 || attr >= kAttrCount) return;
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  choice.m_Choice = static_cast<uint8_t>(attr);
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarGateAttrAdd, choice, false);
  ShowCompetitionWaiting();
  PlayDeadWarLeave(this, m_RestPos);
}

void CSmUIDeadWar_WinAttrAddDlg::OnAttrClicked(gx::GxObject* sender) {
  if (auto* button = dynamic_cast<gx::GxNode*>(sender)) SendChoice(button->getTag());
}

void CSmUIDeadWar_WinAttrAddDlg::OnCloseClicked() {
  SendChoice(m_Offer.m_OptionKinds[0]);
  // Has to follow SendChoice, which has just started the leave motion: stopping it lets the dialog
  // vanish at once.
  stopAllActions();
  setVisible(false);
}
