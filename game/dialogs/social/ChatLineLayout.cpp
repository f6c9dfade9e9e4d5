// The chat window's rows: each line laid out once into a cached node of
// labels, link labels and emoticons, re-attached to whichever cell shows it;
// the voice controls of voice lines; and the touch ranges of the links.
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/ChatRowDrawer.h"
#include "game/dialogs/social/SendText.h"
#include "game/ui/CSmMenu.h"
#include "gx/menus/GxMenuItem.h"

SChatControlInfo* CChatTotalDlg::FindLineControl(int lineID) { return m_LineControls.Find(lineID); }

void CChatTotalDlg::RemoveLineControl(int lineID) {
  // The ranges go with the node they were drawn on.
  if (m_LineControls.Remove(lineID)) m_LinkCtrlMap.erase(lineID);
}

void CChatTotalDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  gx::GxMenuItem* touchButton = cell->GetMenuItem("bt_kong");
  CSmUIXMLBase* root = cell->GetWindow("DynimicRoot");
  if (touchButton == nullptr || root == nullptr) return;
  touchButton->setTouchLister(this);
  touchButton->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CChatTotalDlg::OnLineTouchBegan));
  root->removeAllChildrenWithCleanup(false);
  gx::GxMenuItem* voiceButton = cell->GetMenuItem("bt_VoiceChat");
  gx::GxNode* timeLabel = cell->FindWnd("lbl_VoiceChatTime");
  gx::GxNode* mark = cell->GetImage("pic_voiceDataDownloadedFlag");
  if (mark != nullptr) mark->setVisible(false);
  touchButton->setEnableAction(false);
  if (m_pChatList != nullptr) {
    if (CSmMenu* menu = cell->GetMenu(true)) menu->SetMoveSwallow(false);
  }
  SListChat line;
  if (!GetClientChatSystem()->GetChatByIndex(m_nCurTab, static_cast<int>(index), line)) return;
  m_LineOfButton[touchButton] = line.m_nLineID;
  if (SChatControlInfo* cached = FindLineControl(line.m_nLineID)) {
    if (cached->m_pNode->getParent() != nullptr) cached->m_pNode->removeFromParentAndCleanup(false);
    root->addChild(cached->m_pNode);
    LayoutVoiceControls(line, cached->m_fWidth, touchButton, voiceButton, timeLabel, mark);
    return;
  }
  float x = 0;
  if (voiceButton != nullptr) m_VoiceOfButton[voiceButton] = kNoVoiceID;
  const bool voice = line.m_VoiceID != kNoVoiceID;
  // A text line takes the whole row before it is drawn; a voice line's
  // controls follow its text.
  if (!voice) LayoutVoiceControls(line, x, touchButton, voiceButton, timeLabel, mark);
  std::vector<SLinkCtrlInfo> links;
  gx::GxNode* node = CChatRowDrawer(*m_pMeasurer).Build(line, x, &links);
  if (!links.empty()) m_LinkCtrlMap[line.m_nLineID] = std::move(links);
  if (voice) LayoutVoiceControls(line, x, touchButton, voiceButton, timeLabel, mark);
  m_LineControls.Add(node, line.m_nLineID, x);
  root->addChild(node);
}

void CChatTotalDlg::LayoutVoiceControls(const SListChat& line, float x, gx::GxMenuItem* touchButton,
                                        gx::GxMenuItem* voiceButton, gx::GxNode* timeLabel, gx::GxNode* mark) {
  const bool voice = line.m_VoiceID != kNoVoiceID;
  if (touchButton != nullptr) touchButton->setContentSize(gx::GxSize(voice ? x : kTextRowWidth, kRowHeight));
  CChatRowDrawer::LayoutVoicePart(line, x, voiceButton, timeLabel, mark);
  if (voice && voiceButton != nullptr) m_VoiceOfButton[voiceButton] = line.m_VoiceID;
}
