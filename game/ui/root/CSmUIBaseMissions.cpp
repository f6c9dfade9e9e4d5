// The UI root's stage dialog: the entries through which the top bar closes
// it, the NPC talk and the tasks point it at a task's stage, the end of a
// battle reads its last mission task and opens it again, and the VIP prompts
// of other dialogs borrow its way to the VIP privileges. The dialogs of a
// stage battle's end: the battle's finish opens the settlement and the
// failure and hides the first mission's prompt.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallMissionDialogs() {
  m_UIMissionSelDlg.SetItemTips(&m_ItemTips);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowMissionSelDlg = [this](bool show) { m_UIMissionSelDlg.setVisible(show); };
  features.m_SetNowTaskSceneID = [this](int sceneId) { m_UIMissionSelDlg.SetNowTaskSceneID(static_cast<uint32_t>(sceneId)); };
  features.m_IsLastMissionTask = [this] { return m_UIMissionSelDlg.IsLastMissionTask(); };
  features.m_ResetLastMissionTask = [this] { m_UIMissionSelDlg.ResetLastMissionTask(); };
  features.m_ReShowStageDlg = [this] { m_UIMissionSelDlg.ReShowDlg(); };
  features.m_OnGoVipOK = [this] { m_UIMissionSelDlg.OnGoVipOK(); };
  features.m_IsCanFastDo = [this] { return m_UIMissionSelDlg.IsCanFastDo(); };
  InstallAfterBattleDialogs();
}

void CSmUIBase::UninstallMissionDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowMissionSelDlg = nullptr;
  features.m_SetNowTaskSceneID = nullptr;
  features.m_IsLastMissionTask = nullptr;
  features.m_ResetLastMissionTask = nullptr;
  features.m_ReShowStageDlg = nullptr;
  features.m_OnGoVipOK = nullptr;
  features.m_IsCanFastDo = nullptr;
  features.m_ShowStageSucceed = nullptr;
  features.m_ShowStageFail = nullptr;
  features.m_HideBattleKnow = nullptr;
}

void CSmUIBase::InstallAfterBattleDialogs() {
  m_UIMissionSucceed.SetItemTips(&m_ItemTips);
  m_UIMissionSucceed.SetRandAwardDlg(&m_BattleRandAwardDlg);
  m_BattleRandAwardDlg.SetItemTips(&m_ItemTips);
  m_UIMissionFail.SetFirstRechargeOffer([this] { m_UIMain.OnShouChongClicked(); });
  m_UIMainXu.SetGutTalk(&m_UIGutTalk);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowStageSucceed = [this](const SGodMission_Result& result) { m_UIMissionSucceed.ShowResult(result); };
  features.m_ShowStageFail = [this](int kind, int /*battleKind*/, bool repeatedLoss) {
    m_UIMissionFail.ShowFail(kind != 0, repeatedLoss);
  };
  features.m_HideBattleKnow = [this] { m_BattleKnow.setVisible(false); };
}
