// The UI root's reward dialogs: the entries through which the main screen,
// the top bar and the close-all reach the welfare, the login-day rewards, the
// reward centre and the gift-code exchange, the welfare's way to the wish
// tree, and the tips their item cells open.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallRewards() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowFuLiDlg = [this](bool show) { m_UIFuLiDlg.setVisible(show); };
  features.m_ShowFuLiNewDlg = [this](bool show) { m_UIFuLiNewDlg.setVisible(show); };
  features.m_OpenFuLiNewDlg = [this] { m_UIFuLiNewDlg.ShowDlg(); };
  features.m_ShowJiangLi = [this](bool show) { m_UIJiangLi.setVisible(show); };
  features.m_RefreshJiangLi = [this] { m_UIJiangLi.RefreshMoney(); };
  features.m_ShowGiftDuiHuan = [this](bool show) { m_UIGiftDuiHuan.setVisible(show); };
  features.m_IsWishTreeFlag = [this] { return m_UIActivitySelWnd.IsWishTreeFlag(); };
  m_UIFuLiDlg.SetTips(&m_ItemTips);
  m_UIFuLiNewDlg.SetTips(&m_ItemTips);
}

void CSmUIBase::UninstallRewards() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowFuLiDlg = nullptr;
  features.m_ShowFuLiNewDlg = nullptr;
  features.m_OpenFuLiNewDlg = nullptr;
  features.m_ShowJiangLi = nullptr;
  features.m_RefreshJiangLi = nullptr;
  features.m_ShowGiftDuiHuan = nullptr;
  features.m_IsWishTreeFlag = nullptr;
}
