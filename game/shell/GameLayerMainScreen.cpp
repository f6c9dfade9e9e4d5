// The game layer's main screen and notice bars on its UI root.
#include "game/shell/CSmGameLayer.h"

void CSmGameLayer::ShowMainScreen(bool show) {
  CSmUIBase& root = GetUIRoot();
  root.m_UIMain.setVisible(show);
  root.m_UIMainUp.setVisible(show);
  if (show && root.m_UILevelUp.HasQueued()) m_Screens.ShowLevelUp();
}

void CSmGameLayer::ShowNoticeBars(bool show) {
  GetUIRoot().m_UICenterTop.setVisible(show);
  GetUIRoot().m_UICenterMessageTop.setVisible(show);
}
