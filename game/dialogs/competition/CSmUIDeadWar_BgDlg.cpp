/*
 * Keeps a one-second timer running from BuildDlg on and uses it to count down a delayed hide.
 * Every change of visibility here goes through Apply, which moves the backdrop and the top bar
 * together.
 */
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"

#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ScreenFitting.h"
#include "gx/platform/GxLog.h"

CSmUIDeadWar_BgDlg::CSmUIDeadWar_BgDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_BgDlg::BuildDlg() {
  if (!BuildByXml("ui_XueZhan.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIDeadWar_BgDlg::OnTick), 1.0f);
  FitImageToScreenWidth(GetImage("pic_Bg"));
  return true;
}

void CSmUIDeadWar_BgDlg::ShowDlg(bool show, bool delayed) {
  m_bWanted = show;
  if (!show && delayed) {
    m_nHideCountdown = kHideTicks;
    return;
  }
  m_nHideCountdown = -1;
  Apply(show);
}

void CSmUIDeadWar_BgDlg::Apply(bool show) {
  setVisible(show);
  if (m_pTopBar != nullptr) m_pTopBar->SetBarHidden(show, true);
}

void CSmUIDeadWar_BgDlg::OnTick(float) {
  // A negative count means no hide is pending. Otherwise 4 runs 3, 2, 1, 0 and the fourth tick
  // acts; since the timer runs freely, the first tick may come at once.
  if (m_nHideCountdown < 0 || --m_nHideCountdown != 0) return;
  m_nHideCountdown = -1;
  if (m_bWanted || !isVisible()) return;
  Apply(false);
  if (CGameLayerOps* game = GetGameLayerOps(); game && game->IsDeadWarMission()) m_bShowBattle = false;
}
