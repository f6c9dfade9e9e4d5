/*
 * Fills the guide's speech box and places it at one screen edge, mirroring the figure to suit the
 * side. The inner window yindao_dlg is what moves; this dialog only shows or hides it.
 */
#include "game/dialogs/main/CSmUINewHandMessage.h"

#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

bool CSmUINewHandMessage::BuildDlg() {
  if (!BuildByXml("ui_NewHand_YinDao_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  if (CSmUIXMLBase* box = GetWindow("yindao_dlg")) {
    box->RegisterCallFunc("pic_dianji", gx::gxSelector(&CSmUINewHandMessage::OnTapMark));
  }
  return true;
}

// Without the inner window nothing changes, not even the visibility; other missing parts are
// skipped singly.
void CSmUINewHandMessage::ShowMessage(const std::string& text, bool showTapMark, int side) {
  CSmUIXMLBase* box = GetWindow("yindao_dlg");
  if (box == nullptr) return;
  CSmLabel* label = box->GetLabel("lab_miaoshu");
  gx::GxNode* figure = box->GetImage("pic_ren");
  SetLabelText(label, "%s", text.c_str());
  if (gx::GxMenuItem* tap = box->GetMenuItem("pic_dianji")) tap->setVisible(showTapMark);
  auto* sprite = figure != nullptr ? dynamic_cast<gx::GxSprite*>(figure->getChildByTag(kFigureTag)) : nullptr;
  if (side == 0) {
    // Screen edges are converted to this node's space, so the box reaches the real edge even if
    // the dialog is offset.
    box->setPositionX(convertToNodeSpace(gx::GxPoint(0, box->getPositionY())).x);
    if (figure != nullptr) figure->setPositionX(0);
    if (sprite != nullptr) sprite->setFlipX(true);
    if (label != nullptr && figure != nullptr) label->setPositionX(figure->getContentSize().width);
  } else {
    const gx::GxSize& screen = gx::GxDirector::sharedDirector()->getWinSize();
    const float right = convertToNodeSpace(gx::GxPoint(screen.width, screen.height)).x;
    // A right edge at 960 and a box 400 wide give x 560. The text then comes first and the figure
    // follows at the text's width.
    box->setPositionX(right - box->getContentSize().width);
    if (label != nullptr) label->setPositionX(kRightTextX);
    if (sprite != nullptr) sprite->setFlipX(false);
    if (figure != nullptr && label != nullptr) figure->setPositionX(label->getContentSize().width);
  }
  setVisible(true);
}
