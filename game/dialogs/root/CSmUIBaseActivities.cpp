// The UI root's dynamic activity dialog: the main screen's button opens it;
// it stands on the full-screen backdrop and its link buttons open the main
// screen's payment offers. The lottery: the main screen's button opens it on
// the full-screen backdrop; its prizes won and all three dialogs' tips.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallActivities() {
  GetFeatureDlgHooks().m_ShowDynamicActivity = [this] { m_DynamicActivityDlg.setVisible(true); };
  m_DynamicActivityDlg.SetShowBackground([this](bool show) { m_UICommonBgFullNoneDlg.ShowBg(show, true); });
  m_DynamicActivityDlg.SetOpenOffer([this](uint8_t kind) { OpenPaymentOffer(kind); });
  GetFeatureDlgHooks().m_ShowActivityReward = [this](bool show) { m_ActivityRewardDlg.ShowDlg(show); };
  m_ActivityRewardDlg.SetShowBackground([this](bool show) { m_UICommonBgFullNoneDlg.ShowBg(show, true); });
  m_ActivityRewardDlg.SetItemTips(&m_ItemTips);
  m_ActivityRewardDlg.SetGetRewardDlg(&m_ActivityGetRewardDlg);
  m_ActivityGetRewardDlg.SetItemTips(&m_ItemTips);
  m_UIActivityDetailDlg.SetItemTips(&m_ItemTips);
}

void CSmUIBase::OpenPaymentOffer(uint8_t kind) {
  if (kind == 1) m_UIMain.OnShouChongClicked();
  if (kind == 2) m_UIMain.OnBaoYueClicked();
  if (kind == 3) m_UIMain.RequestPackageInclude2();
}

void CSmUIBase::UninstallActivities() {
  GetFeatureDlgHooks().m_ShowDynamicActivity = nullptr;
  GetFeatureDlgHooks().m_ShowActivityReward = nullptr;
}
