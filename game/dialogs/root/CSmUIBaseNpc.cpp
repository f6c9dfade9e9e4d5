// The UI root's NPC talk and NPC shop: the story dialogue and the shop the
// talk reaches, and the tips and background of the shop.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallNpcDialogs() {
  m_UINpcDlg.SetDialogs(&m_UIGutTalk, &m_UINpcShop);
  m_UINpcShop.SetDialogs(&m_ItemTips, &m_UICommonBgFullDlg);
}
