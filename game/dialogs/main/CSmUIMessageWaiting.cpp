/*
 * One repeating tick, scheduled by BuildDlg, drives two counters: the delay before the panel
 * appears and a progress value whose full runs are counted as cycles. ShowWaiting arms the delay
 * and clears the cycle count; UpdateWaiting advances both and ends a wait that lasts too long.
 */
#include "game/dialogs/main/CSmUIMessageWaiting.h"

#include <algorithm>
#include <string>

#include "game/ui/SoulIcon.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/platform/GxLog.h"

namespace {
constexpr int kPanelDelayTicks = 5;
}  // namespace

CSmUIMessageWaiting::CSmUIMessageWaiting() { SetTouchEnable(true); }

bool CSmUIMessageWaiting::BuildDlg() {
  // The tick is scheduled whatever the layout does: a box that failed to
  // build is still shown by its callers and must still give the screen back.
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIMessageWaiting::UpdateWaiting), kTick);
  if (!BuildByXml("ui_MessageWaiting.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLabel = GetLabel("label_waiting");
  m_pBar = GetImageZoom("loading_bar");
  for (gx::GxNode* node : {static_cast<gx::GxNode*>(m_pLabel), static_cast<gx::GxNode*>(m_pBar),
                           static_cast<gx::GxNode*>(GetImageZoom("loading_bar_0"))}) {
    if (node) node->setVisible(false);
  }
  SetSoulEffect("JM_loading", FindWnd("icon_pos"));
  SetProgress(10);
  return true;
}

void CSmUIMessageWaiting::SetProgress(int value) {
  if (value >= m_nProgress) m_nProgress = std::min(value, 100);
}

void CSmUIMessageWaiting::SetCountText() {
  if (m_pLabel) m_pLabel->setString(("等待加载中(" + std::to_string(m_nCount) + ")...").c_str());
}

void CSmUIMessageWaiting::SetPanelVisible(bool visible) {
  gx::GxNode* root = GetRootWnd();
  // If the root is the box itself it is left alone, since hiding it would also hide the layer that
  // takes the touches.
  if (root && root != this) root->setVisible(visible);
}

void CSmUIMessageWaiting::ShowWaiting(bool show) {
  setVisible(show);
  // The panel starts hidden on a show too, so a quick reply never makes it flash.
  SetPanelVisible(false);
  m_bPanelPending = show;
  if (!show) return;
  m_nPanelDelay = kPanelDelayTicks;
  SetProgress(10);
  m_nCount = 0;
  SetCountText();
}

void CSmUIMessageWaiting::UpdateWaiting(float) {
  // Runs from 5 down to -1 and rests there; 0 is met once per show.
  if (m_nPanelDelay >= 0) {
    --m_nPanelDelay;
    if (m_nPanelDelay == 0 && m_bPanelPending) {
      SetPanelVisible(true);
    }
  }
  if (!isVisible()) return;
  if (m_nProgress < 100) {
    // From 10 the value goes 30, 50, 70, 90, and then 110 is capped to 100.
    SetProgress(m_nProgress + 20);
    return;
  }
  // Written directly, because SetProgress ignores lower values.
  m_nProgress = 10;
  ++m_nCount;
  SetCountText();
  if (m_nCount > kCyclesShown) {
    setVisible(false);
    m_bPanelPending = false;
  }
}
