// The UI root's stage dialogs and activity window: the entries through which
// the top bar closes them, the NPC talk and the tasks point the stage dialog
// at a task's stage, the end of a battle reads its last mission task and
// opens it again, the VIP prompts of other dialogs borrow its way to the VIP
// privileges, the main screen, the day task and the battle reach the
// activity window, and the dungeon-end dialog runs a stage again. The
// dialogs of a stage battle's end: the battle's finish opens the settlement
// and the failure and hides the first mission's prompt.
#include <utility>

#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallMissionDialogs() {
  m_UIMissionSelDlg.SetItemTips(&m_ItemTips);
  m_UIJingYingMissionSelDlg.SetItemTips(&m_ItemTips);
  m_UIJingYingMissionSelDlg.SetStageDlg(&m_UIMissionSelDlg);
  m_UIActivityMissionDlg.SetItemTips(&m_ItemTips);
  CFuBenJieShuDlg::SAgain again;
  again.m_Normal = [this] { m_UIMissionSelDlg.DoAgain(); };
  again.m_JingYing = [this] { m_UIJingYingMissionSelDlg.DoAgain(); };
  again.m_Activity = [this] { m_UIActivityMissionDlg.DoAgain(); };
  again.m_BigHero = [this] { m_UIBigHeroDlg.GetBigHeroChild2Dlg()->DoAgain(); };
  m_FuBenJieShuDlg.SetAgain(std::move(again));
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowJingYingMissionSelDlg = [this](bool show) { m_UIJingYingMissionSelDlg.setVisible(show); };
  features.m_ShowActivityMissionDlg = [this](bool show) { m_UIActivityMissionDlg.setVisible(show); };
  features.m_ShowActivitySelWnd = [this](bool show) { m_UIActivitySelWnd.setVisible(show); };
  features.m_RequestActivityList = [] { CSmUIActivitySelWnd::RequestActivityList(); };
  features.m_RequestActivityInfo = [](int activity) { CSmUIActivitySelWnd::RequestActivityInfo(activity); };
  features.m_EnterActivity = [this](int activity) { m_UIActivitySelWnd.EnterActivity(activity); };
  features.m_OpenGymkhana = [this] { m_UIMainUp.OpenGymkhana(); };
  features.m_RequestWishTreeInfo = [this](bool open) { m_UIWishTreeDlg.RequestWishTreeInfo(open); };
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
  features.m_ShowJingYingMissionSelDlg = nullptr;
  features.m_ShowActivityMissionDlg = nullptr;
  features.m_ShowActivitySelWnd = nullptr;
  features.m_RequestActivityList = nullptr;
  features.m_RequestActivityInfo = nullptr;
  features.m_EnterActivity = nullptr;
  features.m_OpenGymkhana = nullptr;
  features.m_RequestWishTreeInfo = nullptr;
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
  features.m_ShowDungeonEnd = nullptr;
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
  features.m_ShowDungeonEnd = [this] { m_FuBenJieShuDlg.ShowDlg(); };
}
