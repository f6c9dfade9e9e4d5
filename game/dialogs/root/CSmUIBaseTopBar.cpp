// The UI root's top bar: what it hides under and opens and the order in
// which it closes the feature dialogs.
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// A soul-card dialog hidden with the soul-card tip.
void HideWithMingGeTip(gx::GxNode& dialog, gx::GxNode& tip) {
  dialog.setVisible(false);
  tip.setVisible(false);
}

}  // namespace

void CSmUIBase::InstallTopBar() {
  m_UIMainUp.SetBlockingDlgs(&m_UIBattle, &m_UICommonFullBgDlg);
  m_UIMainUp.SetRoleWnd(&m_UIRoleWnd);
  m_UIMainUp.SetMainScreen(&m_UIMain);
  m_UIMain.SetDialogs(&m_UIMainUp, &m_UIRoleWnd, &m_UIGongGaoDlg);
  m_UIMain.SetCenterMessageBar(&m_UICenterMessageTop);
}

void CSmUIBase::CloseFeatureDlgs() {
  m_UICreditBaord.setVisible(false);
  // The inspecting role window first, then the own one, each after its tips.
  for (CSmUIRoleWnd* wnd : {&m_UICheckRoleWnd, &m_UIRoleWnd}) {
    m_UIEquipTip.setVisible(false);
    m_UIItemTip.setVisible(false);
    wnd->setVisible(false);
  }
  m_UILineup.setVisible(false);
  m_UIRefineDlg.ShowDlg(false);
  HideWithMingGeTip(m_UIMingGeDlg, m_UIMingGeTip);
  HideWithMingGeTip(m_UIMingGeHeCheng, m_UIMingGeTip);
  m_UITask.setVisible(false);
  m_UIMapDlg.setVisible(false);
  m_UIEquipComposeDlg.ShowDlg(false);
  for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{&m_UIMissionSelDlg, &m_UIJingYingMissionSelDlg,
                                                                   &m_UIActivityMissionDlg, &m_UIActivitySelWnd}) {
    dialog->setVisible(false);
  }
  m_UIGymkhana.setVisible(false);
  HideWithMingGeTip(m_UIMingGeZhaoHun, m_UIMingGeTip);
  m_UIDayTaskDlg.ShowDlg(false);
  m_SkillLearnDlg.ShowDlg(false);
  m_UIJiangLi.setVisible(false);
  m_ChatTotalDlg.ShowDlg(false);
  m_UINpcDlg.setVisible(false);
  m_UIFosterDlg.setVisible(false);
  m_UIFuLiDlg.setVisible(false);
  m_UIFuLiNewDlg.setVisible(false);
  m_UIZhaoCaiShenFuDlg.setVisible(false);
  m_UISettings.setVisible(false);
  m_UIGiftDuiHuan.setVisible(false);
  // A shown shop tells the server that it closed.
  m_UINpcShop.Close(true);
  for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
           &m_UIDeadWar_BoardDlg, &m_UIDeadWar_LastAttrAddDlg, &m_UIDeadWar_ResultDlg, &m_UIDeadWar_SelGroupDlg,
           &m_UIDeadWar_ViewDlg, &m_UIDeadWar_WinAttrAddDlg}) {
    dialog->setVisible(false);
  }
  // Hidden at once, not after its fade; it asks the bar back.
  m_UIDeadWar_BgDlg.ShowDlg(false, false);
  m_UICreditBoardDlg.setVisible(false);
  m_UIEquipStrongDlg.ShowDlg(false);
  m_UIBoss.setVisible(false);
  m_UIBigHeroDlg.ShowDlg(false);
  m_UINewVipRightsShow.setVisible(false);
  // The fashion dress returns to nothing before it hides.
  m_FashionDressDlg.SetBackType(CSmFashionDressDlg::kBackNone);
  m_FashionDressDlg.ShowDlg(false);
  m_UIEyptCreate.setVisible(false);
  m_UIMallDlg.setVisible(false);
  m_UI360Helper.setVisible(false);
}
