// The UI root's hero dialogs: the entries through which the top bar opens
// and closes the line-up dialog, the foster dialog, the soul dialogs and the
// soul tip, and the role window redraws or clears the foster dialog.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallHeroDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowLineup = [this](bool show) { m_UILineup.setVisible(show); };
  features.m_HideMingGeTip = [this] { m_UIMingGeTip.setVisible(false); };
  features.m_ShowMingGeTipAt = [this](const SGLItemInfo& soul, const gx::GxPoint& at) {
    m_UIMingGeTip.ShowMingGeTip(soul);
    m_UIMingGeTip.setPosition(at);
  };
  features.m_ShowMingGeDlg = [this](bool show) { m_UIMingGeDlg.setVisible(show); };
  features.m_ShowMingGeZhaoHun = [this](bool show) { m_UIMingGeZhaoHun.setVisible(show); };
  features.m_ShowMingGeHeCheng = [this](bool show) { m_UIMingGeHeCheng.setVisible(show); };
  // The summon dialog's money boxes lead to the main screen's silver and ingot buying.
  features.m_OnZhaoCaiClicked = [this] { m_UIMain.OnZhaoCaiClicked(); };
  features.m_OnAddMoneyPointClicked = [this] { m_UIMain.OnAddMoneyPointClicked(); };
  features.m_ShowFosterDlg = [this](bool show) { m_UIFosterDlg.setVisible(show); };
  features.m_IsFosterDlgVisible = [this] { return m_UIFosterDlg.isVisible(); };
  features.m_RefreshFosterInfo = [this] { m_UIFosterDlg.RefreshFosterInfo(); };
  features.m_ClearFosterInfo = [this] { m_UIFosterDlg.ClearFosterInfo(); };
  features.m_SetFashionBackType = [this](int backType) { m_UIFashionDressDlg.SetBackType(backType); };
  features.m_ShowFashionDress = [this](bool show) { m_UIFashionDressDlg.ShowDlg(show); };
}

void CSmUIBase::UninstallHeroDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowLineup = nullptr;
  features.m_HideMingGeTip = nullptr;
  features.m_ShowMingGeTipAt = nullptr;
  features.m_ShowMingGeDlg = nullptr;
  features.m_ShowMingGeZhaoHun = nullptr;
  features.m_ShowMingGeHeCheng = nullptr;
  features.m_OnZhaoCaiClicked = nullptr;
  features.m_OnAddMoneyPointClicked = nullptr;
  features.m_ShowFosterDlg = nullptr;
  features.m_IsFosterDlgVisible = nullptr;
  features.m_RefreshFosterInfo = nullptr;
  features.m_SetFashionBackType = nullptr;
  features.m_ShowFashionDress = nullptr;
  features.m_ClearFosterInfo = nullptr;
}
