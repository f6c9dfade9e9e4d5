/*
 * Answers the tutorial's questions about what is on screen and carries out its commands by
 * forwarding them to the root's dialogs. Visibility queries go through CSmUIBase::IsShown, while
 * map and mission queries ask the current scene. Nothing is cached, so each answer reflects the
 * state at the moment of the call.
 */
#include "game/dialogs/root/RootTutorialScreen.h"

#include "game/scene/CSmScene.h"
#include "game/dialogs/root/CSmUIBase.h"

bool CRootTutorialScreen::IsBattleVisible() { return CSmUIBase::IsShown(m_Root.m_UIBattle); }

bool CRootTutorialScreen::IsNoticeVisible() { return CSmUIBase::IsShown(m_Root.m_UIGongGaoDlg); }

// Buttons can be inserted in either m_UIMainUp or m_UIMain, so one running insertion is enough for
// true.
bool CRootTutorialScreen::IsInsertingMenu() {
  return m_Root.m_UIMainUp.IsInsertMenuGif() || m_Root.m_UIMain.IsInsertMenuGif();
}

bool CRootTutorialScreen::IsGutTalkVisible() { return CSmUIBase::IsShown(m_Root.m_UIGutTalk); }

// Either of the two background dialogs counts.
bool CRootTutorialScreen::IsBgDlgVisible() {
  return CSmUIBase::IsShown(m_Root.m_UICommonFullBgDlg) || CSmUIBase::IsShown(m_Root.m_UICommonBgDlg);
}

// Without a scene the answer is false.
bool CRootTutorialScreen::IsBattleMission() {
  const CSmScene* scene = GetScene();
  return scene != nullptr && scene->IsBattleMission();
}

bool CRootTutorialScreen::IsLoadingVisible() { return CSmUIBase::IsShown(m_Root.m_UILoading); }

bool CRootTutorialScreen::IsEliteMissionSelVisible() { return CSmUIBase::IsShown(m_Root.m_UIJingYingMissionSelDlg); }

void CRootTutorialScreen::StartQueuedTalk(const SExcelGutTalkTableListInfo& talk) {
  m_Root.m_UIGutTalk.StartQueuedTalk(talk);
}

void CRootTutorialScreen::RunNewHandTask(uint8_t type) { m_Root.m_UINewHand.RunNewHandTask(type); }

void CRootTutorialScreen::ShowMainScreen(bool show) { m_Root.m_UIMain.setVisible(show); }

void CRootTutorialScreen::CloseAllDlgs() { m_Root.m_UIMainUp.CloseAllDlgs(); }

void CRootTutorialScreen::SetBarHidden(bool hide, bool check) { m_Root.m_UIMainUp.SetBarHidden(hide, check); }

void CRootTutorialScreen::OnNpcTalkClicked() { m_Root.m_UINpcDlg.OnTalkClicked(); }

// Gives -1 when there is no scene, so callers must not use the result as a map id unchecked.
int CRootTutorialScreen::GetMapID() {
  const CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetMapID() : -1;
}

void CRootTutorialScreen::HideBattleAward() { m_Root.m_BattleRandAwardDlg.setVisible(false); }

// Null until CheckBuild succeeds, so callers must test the result. The dialog remains the root's
// member and must not be deleted by the caller.
CSmUIXMLBase* CRootTutorialScreen::GetPrologue() {
  return m_Root.m_UIMainXu.CheckBuild() ? &m_Root.m_UIMainXu : nullptr;
}

void CRootTutorialScreen::OpenMenuAtOnce() { m_Root.m_UIMainUp.OpenMenuAtOnce(); }

void CRootTutorialScreen::InsertMenuButton(int index) { m_Root.m_UIMainUp.InsertMenuButton(index); }

void CRootTutorialScreen::OnMainMenu() { m_Root.m_UIMainUp.OnMainMenu(); }

void CRootTutorialScreen::FlyInFirstRowButton(int index) { m_Root.m_UIMain.FlyInFirstRowButton(index); }

void CRootTutorialScreen::FlyInSecondRowButton(int index) { m_Root.m_UIMain.FlyInSecondRowButton(index); }
