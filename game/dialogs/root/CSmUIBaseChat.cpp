// The chat dialogs' place in the UI root: the chat window holds the emoticon
// and item-link pickers, which insert their choices into it; figures carry
// the chat bubble.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallChat() {
  m_ChatTotalDlg.SetExpressionPicker(&m_UIExpressionSelectDlg);
  m_ChatTotalDlg.SetItemTips(&m_ItemTips);
  m_ChatTotalDlg.SetItemLinkPicker(&m_UIItemSourceDlg);
  SetChatBubbleMaker(&m_ChatBubbleMaker);
}

void CSmUIBase::UninstallChat() {
  SetChatBubbleMaker(nullptr);
}
