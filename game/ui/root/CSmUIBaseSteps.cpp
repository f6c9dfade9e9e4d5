// The loading steps of the UI root: which dialogs each step adds, at which
// z-order, and how it builds them.
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/ui/root/CSmUIBase.h"

namespace {

const gx::GxPoint kOrigin(0, 0);

// Placed at the root's origin, anchored at its lower left corner.
void Place(gx::GxNode& dialog) {
  dialog.setPosition(kOrigin);
  dialog.setAnchorPoint(kOrigin);
}

}  // namespace

void CSmUIBase::BuildStep(int step) {
  if (step < 0) return;
  if (step > kLastStep) {
    m_bIsBuild = true;
    return;
  }
  switch (step) {
    case 1:
      BuildMessageBoxes();
      break;
    default:
      break;
  }
}

void CSmUIBase::BuildMessageBoxes() {
  g_BattlePresentMng.Init();
  addChild(&m_UIMessageBox, 499);
  m_UIMessageBox.BuildDlg();
  Place(m_UIMessageBox);
  m_UIMessageBox.setVisible(false);
  // The list stays shown: only its boxes hide between notices.
  addChild(&m_UIMessageBoxList, 10);
  m_UIMessageBoxList.BuildBoxes();
  Place(m_UIMessageBoxList);
}
