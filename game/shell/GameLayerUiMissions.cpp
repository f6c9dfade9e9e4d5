// The shell's UI side of the stage dialogs: which stage-list dialog is up,
// and the list handed to it.
#include "game/shell/CSmGameLayerUi.h"

// Each case asks the dialogs named for it about visibility alone; nothing is remembered between
// calls. eActivity holds while either of its two windows is up, and a value outside the five cases
// reads as not shown.
bool CSmGameLayerUi::IsMissionListDlgShown(EMissionListDlg dlg) {
  CSmUIBase& ui = m_UIBase;
  switch (dlg) {
    case EMissionListDlg::eStages:
      return ui.m_UIMissionSelDlg.isVisible();
    case EMissionListDlg::eElite:
      return ui.m_UIJingYingMissionSelDlg.isVisible();
    case EMissionListDlg::eActivity:
      return ui.m_UIActivityMissionDlg.isVisible() || ui.m_UIActivitySelWnd.isVisible();
    case EMissionListDlg::eExpedition:
      return ui.m_UITeamEyptSel.isVisible();
    case EMissionListDlg::eBigHero:
      return ui.m_UIBigHeroDlg.isVisible();
    default:
      return false;
  }
}

// Unlike the query above, this does not ask whether the dialog is visible, so a hidden one gets
// its list too. The tests compare one value, so at most one dialog receives the list. For
// eActivity that is m_UIActivityMissionDlg, also when only m_UIActivitySelWnd is up.
void CSmGameLayerUi::OnMissionList(EMissionListDlg dlg, const SGodMissionListStruct& list) {
  CSmUIBase& ui = m_UIBase;
  if (dlg == EMissionListDlg::eStages) ui.m_UIMissionSelDlg.OnMissionList(list);
  if (dlg == EMissionListDlg::eElite) ui.m_UIJingYingMissionSelDlg.OnMissionList(list);
  if (dlg == EMissionListDlg::eActivity) ui.m_UIActivityMissionDlg.OnMissionList(list);
  if (dlg == EMissionListDlg::eExpedition) ui.m_UITeamEyptSel.GetEypteWnd()->SetMissionList(list);
  if (dlg == EMissionListDlg::eBigHero) ui.m_UIBigHeroDlg.GetBigHeroChild2Dlg()->OnMissionList(list);
}
