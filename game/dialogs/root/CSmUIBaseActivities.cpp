// The UI root's activity dialogs: the lottery's prizes won and the tips of
// the lottery, its prizes and the activity detail; the main screen's payment
// offers that the dynamic activities and the recharge dialog open.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallActivities() {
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
