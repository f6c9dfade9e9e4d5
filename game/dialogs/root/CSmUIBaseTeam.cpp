// The team dialogs in the UI root: the expedition selection leads into the
// team room; the room's reward buttons open the item tips, its invite button
// the invitation, its emoticon button the picker, whose choice for target 1
// goes to the room's input.
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTeamExpedition() {
  m_UITeamEyptSel.SetRoom(&m_UIEyptCreate);
  m_UIEyptCreate.SetItemTips(&m_ItemTips);
  m_UIEyptCreate.SetInviteDialog(&m_UITeamInvite);
  m_UIEyptCreate.GetChat().SetEmoticonPicker(&m_UIExpressionSelectDlg);
}
