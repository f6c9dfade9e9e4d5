// The game layer's screens for the rewards: the main screen's prize, reward
// centre, VIP, vigor and online-reward displays, the welfare dialog, and the
// dialogs that show VIP day counters.
#include "game/shell/CSmGameLayerUi.h"

void CSmGameLayerUi::SetSysPrizeList(const SSysPrizeItemAll& prizes) { m_UIBase.m_UIMain.SetSysPrizeList(prizes); }

void CSmGameLayerUi::SetJingJiMark(int count) { m_UIBase.m_UIMain.SetJingJiMark(count > 0 ? 1 : 0); }

void CSmGameLayerUi::RefreshVipButton() { m_UIBase.m_UIMain.RefreshVipButton(); }

void CSmGameLayerUi::StartTrialCountdown(int minutes) { m_UIBase.m_UIMain.StartTrialCountdown(minutes); }

void CSmGameLayerUi::SetVigorReward(const S_GS_C_Vigor& vigor) { m_UIBase.m_UIMain.SetVigorReward(vigor); }

void CSmGameLayerUi::SetOnlineRewardButton(const SGodOnlineRewardAtrr& record) {
  m_UIBase.m_UIMain.SetOnlineRewardButton(record);
}

void CSmGameLayerUi::RefreshVipCounters() {
  if (m_UIBase.m_UINpcShop.isVisible()) m_UIBase.m_UINpcShop.Refresh();
  if (m_UIBase.m_UIFosterDlg.isVisible()) m_UIBase.m_UIFosterDlg.RefreshFreeCounts();
  if (m_UIBase.m_UIMingGeZhaoHun.isVisible()) m_UIBase.m_UIMingGeZhaoHun.RefreshFreeTexts();
  if (m_UIBase.m_UIZhaoCaiShenFuDlg.isVisible()) m_UIBase.m_UIZhaoCaiShenFuDlg.RefreshInfo();
}

void CSmGameLayerUi::OnQianDaoResult() { m_UIBase.m_UIFuLiDlg.OnQianDaoResult(); }

void CSmGameLayerUi::RefreshFuLiChests() { m_UIBase.m_UIFuLiDlg.RefreshChests(); }
