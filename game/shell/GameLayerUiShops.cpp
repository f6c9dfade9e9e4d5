// The game layer's screens for the home, its reward viewer and the wish
// seeds, and the shops a VIP level change closes.
#include "game/shell/CSmGameLayerUi.h"

void CSmGameLayerUi::OnHomeAnswer(const SPlayerWishTreeInfoCmd& record) {
  CSmUIHome& home = m_UIBase.m_UIHome;
  switch (record.m_Command) {
    case 1:
      home.OnPlantResult(record);
      break;
    case 2:
      home.OnFeedResult(record);
      break;
    case 3:
      home.OnHarvestResult(record);
      break;
    case 4:
      home.OnReleaseResult(record);
      break;
    default:
      break;
  }
}

void CSmGameLayerUi::ShowHomeReward(const SHomePetReward& reward) {
  m_UIBase.m_UIHomeRewardViewer.SetReward(reward);
  m_UIBase.m_UIHomeRewardViewer.setVisible(true);
}

void CSmGameLayerUi::OnWishSeedInfo(const SWishSeedInfoCmd& record) {
  m_UIBase.m_UIWishSeedSelectDlg.OnWishSeedInfo(record);
  m_UIBase.m_UIWishTreeDlg.OnWishSeedInfo(record);
}

void CSmGameLayerUi::CloseForVipLevel() {
  // Only a shown dialog is hidden: hiding a hidden recharge dialog would take
  // down the background another dialog shows on.
  if (m_UIBase.m_UIPayDlg.isVisible()) m_UIBase.m_UIPayDlg.setVisible(false);
  if (m_UIBase.m_UINpcShop.isVisible()) m_UIBase.m_UINpcShop.setVisible(false);
}
