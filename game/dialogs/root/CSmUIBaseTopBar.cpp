// The UI root's top bar: what it hides under and opens and the order in
// which it closes the feature dialogs.
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// A soul-card dialog hidden with the soul-card tip.
std::function<void()> HideWithMingGeTip(gx::GxNode& dialog, gx::GxNode& tip) {
  return [&dialog, &tip] {
    dialog.setVisible(false);
    tip.setVisible(false);
  };
}

}  // namespace

void CSmUIBase::InstallTopBar() {
  m_UIMainUp.SetBlockingDlgs(&m_UIBattle, &m_UICommonFullBgDlg);
  m_UIMainUp.SetRoleWnd(&m_UIRoleWnd);
  m_UIMainUp.SetCloseSteps(CloseSteps());
  m_UIMainUp.SetMainScreen(&m_UIMain);
  m_UIMain.SetDialogs(&m_UIMainUp, &m_UIRoleWnd, &m_UIGongGaoDlg);
  m_UIMain.SetCenterMessageBar(&m_UICenterMessageTop);
  m_UILevelUp.SetTrackTask([this] { m_UIMain.OnZhuiZongClicked(); });
}

std::vector<std::function<void()>> CSmUIBase::CloseSteps() {
  return {
      [this] { m_UICreditBaord.setVisible(false); },
      // The inspecting role window first, then the own one, each after its tips.
      [this] {
        for (CSmUIRoleWnd* wnd : {&m_UICheckRoleWnd, &m_UIRoleWnd}) {
          m_UIEquipTip.setVisible(false);
          m_UIItemTip.setVisible(false);
          wnd->setVisible(false);
        }
      },
      [this] { m_UILineup.setVisible(false); },
      [this] { m_UIRefineDlg.ShowDlg(false); },
      HideWithMingGeTip(m_UIMingGeDlg, m_UIMingGeTip),
      HideWithMingGeTip(m_UIMingGeHeCheng, m_UIMingGeTip),
      [this] { m_UITask.setVisible(false); },
      [this] { m_UIMapDlg.setVisible(false); },
      [this] { m_UIEquipComposeDlg.ShowDlg(false); },
      [this] {
        for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
                 &m_UIMissionSelDlg, &m_UIJingYingMissionSelDlg, &m_UIActivityMissionDlg, &m_UIActivitySelWnd}) {
          dialog->setVisible(false);
        }
        m_UIGymkhana.setVisible(false);
      },
      HideWithMingGeTip(m_UIMingGeZhaoHun, m_UIMingGeTip),
      // Closing a closed window leaves the top bar and the button mark alone.
      [this] {
        if (m_UIDayTaskDlg.isVisible()) m_UIDayTaskDlg.ShowDlg(false);
      },
      [this] { m_SkillLearnDlg.ShowDlg(false); },
      [this] { m_UIJiangLi.setVisible(false); },
      [this] { m_ChatTotalDlg.ShowDlg(false); },
      [this] {
        m_UINpcDlg.setVisible(false);
        m_UIFosterDlg.setVisible(false);
        m_UIFuLiDlg.setVisible(false);
        m_UIFuLiNewDlg.setVisible(false);
        m_UIZhaoCaiShenFuDlg.setVisible(false);
      },
      [this] {
        m_UISettings.setVisible(false);
        m_UIGiftDuiHuan.setVisible(false);
      },
      // A shown shop tells the server that it closed.
      [this] { m_UINpcShop.Close(true); },
      [this] {
        for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
                 &m_UIDeadWar_BoardDlg, &m_UIDeadWar_LastAttrAddDlg, &m_UIDeadWar_ResultDlg,
                 &m_UIDeadWar_SelGroupDlg, &m_UIDeadWar_ViewDlg, &m_UIDeadWar_WinAttrAddDlg}) {
          dialog->setVisible(false);
        }
      },
      // Hidden at once, not after its fade; it asks the bar back.
      [this] { m_UIDeadWar_BgDlg.ShowDlg(false, false); },
      [this] { m_UICreditBoardDlg.setVisible(false); },
      [this] { m_UIEquipStrongDlg.ShowDlg(false); },
      [this] { m_UIBoss.setVisible(false); },
      [this] { m_UIBigHeroDlg.ShowDlg(false); },
      [this] { m_UINewVipRightsShow.setVisible(false); },
      // The fashion dress returns to nothing before it hides.
      [this] {
        m_UIFashionDressDlg.SetBackType(CSmFashionDressDlg::kBackNone);
        m_UIFashionDressDlg.ShowDlg(false);
      },
      [this] {
        m_UIEyptCreate.setVisible(false);
        m_UIMallDlg.setVisible(false);
        m_UI360Helper.setVisible(false);
      },
  };
}
