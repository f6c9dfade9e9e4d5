/*
 * Reads or clears the visibility of four dialogs held by the UI root, so that a test can log which
 * of them are up, act, and look again. Both functions cover the same four dialogs, and neither
 * keeps any state between calls.
 */
#include "game/dialogs/tests/support/RootHeroDialogs.h"

#include "game/dialogs/root/CSmUIBase.h"

namespace dialogkit {

std::vector<std::string> ShownHeroDialogs(CSmUIBase& ui) {
  std::vector<std::string> shown;
  if (ui.m_UIEquipStrongDlg.isVisible()) {
    shown.push_back("strengthening on tab " + std::to_string(ui.m_UIEquipStrongDlg.GetCurPage()));
  }
  if (ui.m_SkillLearnDlg.isVisible()) shown.push_back("skills on page " + std::to_string(ui.m_SkillLearnDlg.GetCurPage()));
  if (ui.m_UIBigHeroDlg.isVisible()) {
    shown.push_back("big heroes on page " + std::to_string(ui.m_UIBigHeroDlg.GetPageScroll().GetCurShowIndex()));
  }
  if (ui.m_UIMingGeZhaoHun.isVisible()) shown.push_back("soul summoning");
  return shown;
}

void HideHeroDialogs(CSmUIBase& ui) {
  for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&ui.m_UIEquipStrongDlg),
                               static_cast<CSmUIXMLBase*>(&ui.m_SkillLearnDlg),
                               static_cast<CSmUIXMLBase*>(&ui.m_UIBigHeroDlg),
                               static_cast<CSmUIXMLBase*>(&ui.m_UIMingGeZhaoHun)}) {
    // The qualified call skips any setVisible override in the dialog's own class, so nothing that
    // such an override adds runs here.
    dialog->CSmUIXMLBase::setVisible(false);
  }
}

}  // namespace dialogkit
