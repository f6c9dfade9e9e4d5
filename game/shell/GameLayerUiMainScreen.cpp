// The game layer's screens: the main screen's part, and the foster's redraws.
#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"
#include "game/shell/CSmGameLayerUi.h"

void CSmGameLayerUi::RefreshOwnPlayerDisplays() {
  CSmUIMain& main = m_UIBase.m_UIMain;
  main.RefreshMoneyAndVigor();
  main.RefreshLevel();
  main.RefreshExpBar();
  m_UIBase.m_UIMingGeZhaoHun.RefreshMoneyTexts();
  m_UIBase.m_UIMallDlg.RefreshMoney();
  m_UIBase.m_UIHome.RefreshCurrency();
  // The frame's strengthen page shows the silver against its cost.
  CSmUIRefineDlg& refine = *m_UIBase.m_UIEquipStrongDlg.GetEquipRefineDlg();
  if (refine.isVisible()) {
    refine.RefreshCost();
    refine.RefreshMoney();
  }
  if (m_UIBase.m_UIRefineDlg.isVisible()) m_UIBase.m_UIRefineDlg.RefreshMoney();
  if (m_UIBase.m_UINpcShop.isVisible()) m_UIBase.m_UINpcShop.RefreshIngots();
  if (m_UIBase.m_UIPayDlg.isVisible()) {
    m_UIBase.m_UIPayDlg.RefreshYuanbao();
    m_UIBase.m_UINpcShop.RefreshIngots();
  }
  // A foster's ZhanHun comes as the player record.
  if (m_UIBase.m_UIFosterDlg.isVisible()) m_UIBase.m_UIFosterDlg.RefreshPurse();
}

void CSmGameLayerUi::UpdateFosterInfo() {
  m_UIBase.m_UIRoleWnd.GetFosterPage().UpdateFosterInfo();
  // The foster dialog the guide opens has no role window under it that would
  // redraw it: the foster's raised values reach it here.
  if (m_UIBase.m_UIFosterDlg.isVisible()) m_UIBase.m_UIFosterDlg.RefreshFosterInfo();
}

void CSmGameLayerUi::ShowFactorBadges(const SPlayerCoff& factors) {
  ShowDynamicActivityCoffBadges(factors);
  m_UIBase.m_UIRefineDlg.RefreshCost();
  m_UIBase.m_UIEquipStrongDlg.GetEquipRefineDlg()->RefreshCost();
  m_UIBase.m_UIMingGeZhaoHun.RefreshCostTexts();
  m_UIBase.m_UIMingGeZhaoHun.RefreshMoneyTexts();
  // Shown or not: the next opening shows the new gain too.
  m_UIBase.m_UIZhaoCaiShenFuDlg.RefreshInfo();
}

void CSmGameLayerUi::AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) {
  m_UIBase.m_UILevelUp.AddBuddyLvUpShowInfo(info);
  if (m_UIBase.m_UIMain.isVisible()) ShowLevelUp();
}

void CSmGameLayerUi::ShowLevelUp() {
  CSmUILevelUp& dialog = m_UIBase.m_UILevelUp;
  if (!dialog.IsBuild()) return;
  dialog.RefreshDlg();
  dialog.setVisible(true);
}
