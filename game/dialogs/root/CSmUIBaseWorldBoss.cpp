// The world boss dialogs in the UI root: the main screen's boss button and
// the top bar's closing reach the list; the chat window's link button opens
// the item-link picker, whose pick the chat window inserts.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallWorldBoss() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenBoss = [this] { m_UIBoss.ShowDlg(); };
  features.m_ShowBoss = [this](bool show) { m_UIBoss.setVisible(show); };
  m_ChatTotalDlg.SetItemLinkPicker(&m_UIItemSourceDlg);
  m_UIItemSourceDlg.SetChatReceiver([this] { m_ChatTotalDlg.InsertItemLink(); });
}

void CSmUIBase::UninstallWorldBoss() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenBoss = nullptr;
  features.m_ShowBoss = nullptr;
}
