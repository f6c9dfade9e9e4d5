// The UI root's part in mail: the mail system refreshes the root's mail
// dialog and main screen; the main screen's mail button reaches the system
// and the dialog.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallMail() {
  m_MailDlg.SetDialogs(&m_UICommonFullBgDlg, &m_ItemTips);
  GetClientMailSystem().SetDialogs(&m_MailDlg, &m_UIMain);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_HasUnseenMail = [] { return GetClientMailSystem().HasUnseenMail(); };
  features.m_SetMailSeen = [] { GetClientMailSystem().SetMailViewed(); };
  features.m_ShowMailDlg = [this] { m_MailDlg.ShowDlg(true); };
}

void CSmUIBase::UninstallMail() {
  GetClientMailSystem().DropDialog(&m_MailDlg);
  GetClientMailSystem().DropDialog(&m_UIMain);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_HasUnseenMail = nullptr;
  features.m_SetMailSeen = nullptr;
  features.m_ShowMailDlg = nullptr;
}
