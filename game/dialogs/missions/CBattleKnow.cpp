/*
 * Builds the prompt, fits its picture to the screen width and sets a glowing button a little
 * lower; a click trades the prompt for the fight guide.
 */
#include "game/dialogs/missions/CBattleKnow.h"

#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/missions/HintGlow.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/ScreenFitting.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The button sits this much lower than its layout place, not below the floor.
constexpr float kButtonDrop = 50;
constexpr float kButtonFloor = 10;

}  // namespace

bool CBattleKnow::BuildDlg() {
  if (!BuildByXml("ui_Know.layout")) {
    gx::GxLog("BuildByXml ui_Know failed!");
    return false;
  }
  RegisterCallFunc("bt_yaoqing", static_cast<gx::SEL_CALLFUNC>(&CBattleKnow::OnYaoQingClicked));
  if (gx::GxNode* picture = GetImage("pic_shouji")) FitImageToScreenWidth(picture);
  if (gx::GxMenuItem* button = GetMenuItem("bt_yaoqing")) {
    ResetNodeEffect(button, kHintEffect, kNodeEffectZ, kHintTag);
    // A y of 100 becomes 50. A y of 40 would end at -10, so it is held at 10 and the button stays
    // on the screen.
    gx::GxPoint at = button->getPosition();
    at.y -= kButtonDrop;
    if (at.y < kButtonFloor) at.y = kButtonFloor;
    button->setPosition(at);
  }
  return true;
}

void CBattleKnow::OnYaoQingClicked() {
  CSmUIXMLBase::setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.StartNewHand(CSmUINewHand::kFightGuideType);
}
