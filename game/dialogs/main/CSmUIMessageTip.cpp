/*
 * Puts a converted text on one label and fades the sprites under the root window in and out;
 * BuildDlg has to succeed first, or ShowTip returns at once.
 */
#include "game/dialogs/main/CSmUIMessageTip.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/ui/CSmLabel.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

bool CSmUIMessageTip::BuildDlg() {
  if (!BuildByXml("ui_MessageTip.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLabel = GetLabel("label_text");
  if (m_pLabel) m_pLabel->SetShadow(false);
  return true;
}

void CSmUIMessageTip::ShowTip(std::string& text) {
  if (!IsBuild()) return;
  text = GB18030ToUTF8(text);
  if (m_pLabel) m_pLabel->setString(text.c_str());
  setVisible(true);
  // Running fades are stopped before new ones start; otherwise an older sequence would go on
  // changing the opacity and fade the new text out early.
  ForEachDescendant(GetRootWnd(), [](gx::GxNode* node) {
    if (dynamic_cast<gx::GxSprite*>(node)) node->stopAllActions();
  });
  ForEachDescendant(GetRootWnd(), [](gx::GxNode* node) {
    if (dynamic_cast<gx::GxSprite*>(node)) {
      node->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.1f), gx::GxDelayTime::create(0.5f),
                                             gx::GxFadeOut::create(0.3f), nullptr));
    }
  });
}
