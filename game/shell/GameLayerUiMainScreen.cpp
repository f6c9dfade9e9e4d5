// The game layer's screens: the main screen's part.
#include "game/shell/CSmGameLayerUi.h"

void CSmGameLayerUi::RefreshOwnPlayerDisplays() {
  CSmUIMain& main = m_UIBase.m_UIMain;
  main.RefreshMoneyAndVigor();
  main.RefreshLevel();
  main.RefreshExpBar();
  if (m_UIBase.m_UINpcShop.isVisible()) m_UIBase.m_UINpcShop.RefreshIngots();
}

void CSmGameLayerUi::RefreshSkillDlgPage() { m_UIBase.m_SkillLearnDlg.RefreshCurPage(); }

void CSmGameLayerUi::ShowMainScreen(bool show) {
  m_UIBase.m_UIMain.setVisible(show);
  m_UIBase.m_UIMainUp.setVisible(show);
}
