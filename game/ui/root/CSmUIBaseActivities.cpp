// The UI root's dynamic activity dialog: the main screen's button opens it;
// it stands on the full-screen backdrop and its link buttons open the main
// screen's payment offers.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallActivities() {
  GetFeatureDlgHooks().m_ShowDynamicActivity = [this] { m_DynamicActivityDlg.setVisible(true); };
  m_DynamicActivityDlg.SetShowBackground([this](bool show) { m_UICommonBgFullNoneDlg.ShowBg(show, true); });
  m_DynamicActivityDlg.SetOpenOffer([this](uint8_t kind) { OpenPaymentOffer(kind); });
}

void CSmUIBase::OpenPaymentOffer(uint8_t kind) {
  if (kind == 1) m_UIMain.OnShouChongClicked();
  if (kind == 2) m_UIMain.OnBaoYueClicked();
  if (kind == 3) m_UIMain.RequestPackageInclude2();
}

void CSmUIBase::UninstallActivities() { GetFeatureDlgHooks().m_ShowDynamicActivity = nullptr; }
