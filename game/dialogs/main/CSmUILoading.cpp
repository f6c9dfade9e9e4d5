/*
 * Runs the loading screen around one progress value, m_nProgress. Each setVisible(true) starts
 * afresh with a new tip, the logo effect, 5 % and one of two pictures; after that SetProgress,
 * called from outside or by the one-second timer, only moves the bar forward. The end marker is
 * made on the first showing and kept until the destructor releases it.
 */
#include "game/dialogs/main/CSmUILoading.h"

#include <algorithm>

#include "game/data/CTextTable.h"
#include "game/data/Random.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/ScreenFitting.h"
#include "gx/platform/GxLog.h"

namespace {
constexpr int kDefaultTipText = 3000;
constexpr int kLogoEffect = 296;
constexpr int kLogoEffectZOrder = 1;
constexpr int kEndMarkerEffect = 4;
constexpr int kEndMarkerZOrder = 10;
}  // namespace

CSmUILoading::~CSmUILoading() {
  if (m_pEndMarker) m_pEndMarker->release();
}

bool CSmUILoading::BuildDlg() {
  if (!BuildByXml("ui_Loading.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The timer keeps running while the screen is hidden, so OnAutoProgress checks the visibility
  // itself.
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUILoading::OnAutoProgress), 1.0f);
  m_pBar = GetImageZoom("loading_bar");
  if (m_pBar && m_pBar->getParent()) m_pBar->getParent()->reorderChild(m_pBar, 30);
  FitImageToScreenWidth(GetImage("image_bg"));
  MoveNodeLeft(GetImage("image_left_up"));
  MoveNodeLeft(GetImage("image_left_down"));
  MoveNodeRight(GetImage("image_right_up"));
  MoveNodeRight(GetImage("image_right_down"));
  return true;
}

void CSmUILoading::ShowTip() {
  CSmLabel* label = GetLabel("lab_TiShi");
  if (!label) return;
  const SLoadingTipRange& range = g_GameData.m_LoadingTipRange;
  // A first id of -1 means that no range is set, so the default tip is shown.
  if (range.m_nFirst == -1) {
    label->setString(GB18030ToUTF8(GetTextByID(kDefaultTipText)).c_str());
    return;
  }
  // A range given last id first is drawn from all the same.
  const int id = RandInt(range.m_nFirst, range.m_nLast);
  // Sub-quad mode first: the words of the markup are laid out as the text renders.
  label->setMultiQuad(true);
  label->setString(GB18030ToUTF8(GetTextByID(static_cast<uint32_t>(id))).c_str());
}

void CSmUILoading::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  gx::GxNode* logo = GetImage("image_logo");
  if (!visible) {
    // Hiding passes -1 as the effect, which takes the logo effect off until the next showing.
    ResetNodeEffect(logo, -1, kLogoEffectZOrder, -1);
    return;
  }
  ShowTip();
  // A shown field-combat HUD (and its pad) hides under the loading screen.
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && ui->m_BattleControlDlg.isVisible()) ui->m_BattleControlDlg.setVisible(false);
  if (!m_pEndMarker && m_pBar) {
    m_pEndMarker = CreateEffectOnNodeAttachFirst(gx::GxPoint(0, 0), kEndMarkerZOrder, kEndMarkerEffect, m_pBar);
    if (m_pEndMarker) m_pEndMarker->retain();
  }
  ResetNodeEffect(logo, kLogoEffect, kLogoEffectZOrder, -1);
  // Set directly because SetProgress refuses to go back: after a run to 100, SetProgress(5) alone
  // would return at once. With the field already at 5 the call passes and redraws the bar.
  m_nProgress = 5;
  SetProgress(5);
  // One draw decides both pictures, so exactly one of them is asked to show.
  const bool first = RandDraw() % 2 == 0;
  if (gx::GxNode* ad = GetImage("image_ad")) ad->setVisible(first);
  if (gx::GxNode* ad = GetImage("image_ad1")) ad->setVisible(!first);
}

void CSmUILoading::SetProgress(int percent) {
  // An equal value passes, which setVisible relies on for its redraw.
  if (percent < m_nProgress) return;
  m_nProgress = std::min(percent, 100);
  if (!m_pBar) return;
  m_pBar->setZoomScale(static_cast<float>(m_nProgress) / 100.0f);
  if (m_pEndMarker) m_pEndMarker->setPosition(gx::GxPoint(m_pBar->getContentSize().width - 10, 10));
}

void CSmUILoading::OnAutoProgress(float) {
  // Starting from 5, the timer alone needs 19 ticks to reach 100; further ticks are capped there.
  if (isVisible() && !m_bNoAutoProgress) SetProgress(m_nProgress + 5);
}
