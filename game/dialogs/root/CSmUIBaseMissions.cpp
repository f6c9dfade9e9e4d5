// The UI root's stage dialogs and activity window: their item tips, the
// elite dialog's stage dialog, and the dialogs of a stage battle's end: the
// settlement's card-flip award and the prologue's story dialogue; the
// battle's finish reaches the settlement, the failure, the prompt and the
// stage dialog through the feature hooks.
#include "game/dialogs/main/FeatureDlgHooks.h"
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
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowStageSucceed = [this](const SGodMission_Result& result) { m_UIMissionSucceed.ShowResult(result); };
  features.m_ShowStageFail = [this](int kind, int /*battleKind*/, bool repeatedLoss) {
    m_UIMissionFail.ShowFail(kind != 0, repeatedLoss);
  };
  features.m_HideBattleKnow = [this] { m_BattleKnow.setVisible(false); };
  features.m_IsLastMissionTask = [this] { return m_UIMissionSelDlg.IsLastMissionTask(); };
  features.m_ResetLastMissionTask = [this] { m_UIMissionSelDlg.ResetLastMissionTask(); };
  features.m_ReShowStageDlg = [this] { m_UIMissionSelDlg.ReShowDlg(); };
}

void CSmUIBase::UninstallMissionDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowStageSucceed = nullptr;
  features.m_ShowStageFail = nullptr;
  features.m_HideBattleKnow = nullptr;
  features.m_IsLastMissionTask = nullptr;
  features.m_ResetLastMissionTask = nullptr;
  features.m_ReShowStageDlg = nullptr;
}
