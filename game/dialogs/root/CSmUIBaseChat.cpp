// The chat dialogs' place in the UI root: the chat window is the picker's
// first target and the item-link picker's receiver; figures carry the chat
// bubble.
#include "game/dialogs/social/CSmUIGameChatDlg.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallChat() {
  m_ChatTotalDlg.SetExpressionPicker(&m_UIExpressionSelectDlg);
  m_ChatTotalDlg.SetItemTips(&m_ItemTips);
  m_ChatTotalDlg.SetItemLinkPicker(&m_UIItemSourceDlg);
  m_UIItemSourceDlg.SetChatReceiver([this] { m_ChatTotalDlg.InsertItemLink(); });
  m_UIExpressionSelectDlg.SetReceiver(CSmUIExpressionSelectDlg::kChatWindow,
                                      [this] { m_ChatTotalDlg.InsertExpression(); });
  InstallChatBubbleFactory();
}

void CSmUIBase::UninstallChat() {
  UninstallChatBubbleFactory();
}
