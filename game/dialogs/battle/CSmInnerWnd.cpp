/*
 * Builds the banner and keeps one repeating timer for its hopping marks. The timer is started once
 * and is not stopped on hiding; a tick on a hidden banner just returns, so showing it again needs
 * no new schedule.
 */
#include "game/dialogs/battle/CSmInnerWnd.h"

#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"

namespace {

// Longer than a whole wave: the last mark waits 0.4 s and hops 0.2 s, ending at 0.6 s, before the
// next wave starts.
constexpr float kWaveInterval = 1.0f;
constexpr float kHopTime = 0.2f;
constexpr float kHopHeight = 10;

// Each mark waits its turn in the wave before it hops.
constexpr struct {
  const char* name;
  float wait;
} kMarks[] = {{"pic_fuhao", 0}, {"pic_fuhao1", 0.2f}, {"pic_fuhao2", 0.4f}};

}  // namespace

bool CSmInnerWnd::BuildDlg() {
  if (!BuildByXml("ui_GuaJiZhong.layout")) return false;
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmInnerWnd::UpdateMarks), kWaveInterval);
  return true;
}

void CSmInnerWnd::SetAutoFightMark(bool show, unsigned char kind) {
  const bool fighting = kind == 0;
  if (gx::GxNode* gua = FindWnd("pic_gua")) gua->setVisible(fighting ? show : !show);
  if (gx::GxNode* xun = FindWnd("pic_xun")) xun->setVisible(fighting ? !show : show);
  setVisible(show);
}

void CSmInnerWnd::UpdateMarks(float) {
  if (!isVisible()) return;
  for (const auto& mark : kMarks) {
    gx::GxNode* node = FindWnd(mark.name);
    if (!node) continue;
    // The jump's goal is the mark's own position, so it lands where it stood. This relies on the
    // former hop being over, or the mark would settle at a height in mid-hop.
    node->runAction(gx::GxSequence::create(gx::GxDelayTime::create(mark.wait),
                                           gx::GxJumpTo::create(kHopTime, node->getPosition(), kHopHeight, 1)));
  }
}
