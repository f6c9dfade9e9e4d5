/*
 * Shows a figure's speech as a bubble sized to its text and hides it after a delay. The position
 * is only stored when set and takes effect at the next ShowChat.
 */
#include "game/dialogs/social/CSmUIGameChatDlg.h"

#include "game/battle/playback/CVisibleTo.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/platform/GxLog.h"

bool CSmUIGameChatDlg::BuildDlg() {
  if (!BuildByXml("ui_GameChatDlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The layout's own position is the default until a caller sets another.
  m_nPosX = static_cast<int>(getPosition().x);
  m_nPosY = static_cast<int>(getPosition().y);
  return true;
}

void CSmUIGameChatDlg::SetPositionChatDlg(int x, int y) {
  m_nPosX = x;
  m_nPosY = y;
}

void CSmUIGameChatDlg::SetPositionChatDlg(float x, float y) {
  // The cast cuts off the fraction, so 10.9 becomes 10.
  SetPositionChatDlg(static_cast<int>(x), static_cast<int>(y));
}

void CSmUIGameChatDlg::ShowChat(const std::string& text) {
  setPosition(gx::GxPoint(static_cast<float>(m_nPosX), static_cast<float>(m_nPosY)));
  CSmLabel* label = GetLabel("label_text");
  gx::GxSize size(kWidthMargin, kHeightMargin);
  if (label != nullptr) {
    label->setPositionY(kLabelY);
    // The text must be set before the label is measured: a text 100 by 20 gives a bubble of 128 by
    // 40.
    SetLabelText(label, "%s", text.c_str());
    size.width += label->getTextureRect().size.width;
    size.height += label->getTextureRect().size.height;
  }
  SetWndSize(size);
  setVisible(true);
  // An earlier text's hide keeps running: it hides this one too.
  runAction(gx::GxSequence::create(gx::GxDelayTime::create(kShowSeconds), CVisibleTo::create(kShowSeconds, false)));
}

CPersonChatBubble* CGameChatBubbleMaker::MakeBubble() {
  auto* bubble = new CSmUIGameChatDlg();
  // The caller must attach or retain the bubble, as autorelease gives up this reference.
  bubble->autorelease();
  return bubble;
}
