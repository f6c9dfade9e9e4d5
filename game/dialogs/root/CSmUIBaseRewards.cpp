// The UI root's reward dialogs: the tips the welfare's item cells open.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallRewards() {
  m_UIFuLiDlg.SetTips(&m_ItemTips);
  m_UIFuLiNewDlg.SetTips(&m_ItemTips);
}
