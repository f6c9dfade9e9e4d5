// The UI root's stage dialogs and activity window: their item tips, the
// elite dialog's stage dialog, and the dialogs of a stage battle's end: the
// settlement's card-flip award and the prologue's story dialogue.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallMissionDialogs() {
  m_UIMissionSelDlg.SetItemTips(&m_ItemTips);
  m_UIJingYingMissionSelDlg.SetItemTips(&m_ItemTips);
  m_UIJingYingMissionSelDlg.SetStageDlg(&m_UIMissionSelDlg);
  m_UIActivityMissionDlg.SetItemTips(&m_ItemTips);
  m_UIMissionSucceed.SetItemTips(&m_ItemTips);
  m_UIMissionSucceed.SetRandAwardDlg(&m_BattleRandAwardDlg);
  m_BattleRandAwardDlg.SetItemTips(&m_ItemTips);
  m_UIMainXu.SetGutTalk(&m_UIGutTalk);
}
