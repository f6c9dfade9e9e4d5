// The game layer's screens for the rewards: the dialogs that show VIP day
// counters.
#include "game/shell/CSmGameLayerUi.h"

void CSmGameLayerUi::RefreshVipCounters() {
  if (m_UIBase.m_UINpcShop.isVisible()) m_UIBase.m_UINpcShop.ShowGoodsPage();
  if (m_UIBase.m_UIFosterDlg.isVisible()) m_UIBase.m_UIFosterDlg.RefreshFreeCounts();
  if (m_UIBase.m_UIMingGeZhaoHun.isVisible()) m_UIBase.m_UIMingGeZhaoHun.RefreshFreeTexts();
  if (m_UIBase.m_UIZhaoCaiShenFuDlg.isVisible()) m_UIBase.m_UIZhaoCaiShenFuDlg.RefreshInfo();
}
