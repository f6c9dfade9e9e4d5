// The team dialogs in the UI root: the team system reaches the team header,
// the team room and the expedition selection; the activity window opens the
// selection on the expedition chapter; the top bar's closing hides the room;
// the room's invite button opens the invitation, its emoticon button the
// picker, whose choice for target 1 goes to the room's input.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/root/CSmUIBase.h"

bool CRootTeamDialogs::IsRoomVisible() { return m_Room.isVisible(); }
void CRootTeamDialogs::ShowRoom() { m_Room.setVisible(true); }
void CRootTeamDialogs::RefreshMembers() { m_Room.RefreshMembers(); }
void CRootTeamDialogs::RefreshRoomInfo() { m_Room.RefreshRoomInfo(); }
void CRootTeamDialogs::LeaveRoom() { m_Room.OnCloseClicked(); }
void CRootTeamDialogs::OnReadyResult(const STeamRoomReadyReturn& reply) { m_Room.OnReadyResult(reply); }
void CRootTeamDialogs::SetMissionInfo(const SGodMissionInfo& mission) { m_Room.SetMissionInfo(mission); }
void CRootTeamDialogs::RefreshList() { m_Header.RefreshList(); }
bool CRootTeamDialogs::IsDungeonSelVisible() { return m_Selection.isVisible(); }
void CRootTeamDialogs::SetTerraceList(const SCS2CC_ReturnTeamTerraceInfo_ZhaoMu& list) {
  m_Selection.SetTerraceList(list);
}
void CRootTeamDialogs::RefreshTerraceList() { m_Selection.RefreshTerraceList(); }

void CSmUIBase::InstallTeamExpedition() {
  m_UITeamEyptSel.SetRoom(&m_UIEyptCreate);
  m_UIEyptCreate.SetItemTips(&m_ItemTips);
  m_UIEyptCreate.SetInviteDialog(&m_UITeamInvite);
  m_UIEyptCreate.GetChat().SetEmoticonPicker(&m_UIExpressionSelectDlg);
  m_UIExpressionSelectDlg.SetReceiver(CSmUIExpressionSelectDlg::kTeamRoom, [this] { m_UIEyptCreate.InsertEmoticon(); });
  GetTeamClientSystem()->SetDialogOps(&m_TeamDialogs);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenTeamEypt = [this](int chapter) {
    m_UITeamEyptSel.setVisible(true);
    m_UITeamEyptSel.GetEypteWnd()->RequestMissionList(chapter);
  };
  features.m_ShowEyptCreate = [this](bool show) { m_UIEyptCreate.setVisible(show); };
}

void CSmUIBase::UninstallTeamExpedition() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_OpenTeamEypt = nullptr;
  features.m_ShowEyptCreate = nullptr;
  if (&GetTeamClientSystem()->GetDialogOps() == &m_TeamDialogs) GetTeamClientSystem()->SetDialogOps(nullptr);
}
