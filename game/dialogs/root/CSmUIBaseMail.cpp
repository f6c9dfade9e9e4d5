// The UI root's part in mail: the mail system refreshes the root's mail
// dialog and main screen.
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallMail() {
  m_MailDlg.SetDialogs(&m_UICommonFullBgDlg, &m_UIItemTip);
  GetClientMailSystem().SetDialogs(&m_MailDlg, &m_UIMain);
}

void CSmUIBase::UninstallMail() {
  GetClientMailSystem().DropDialog(&m_MailDlg);
  GetClientMailSystem().DropDialog(&m_UIMain);
}
