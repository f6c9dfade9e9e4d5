/*
 * Lets the player pick a dungeon and then join a recruiting team for it or found a new one.
 * Requests go to the centre server; the answer is kept in m_TerraceList, from which the scroll
 * callback fills the visible rows. A touch on a row sets m_SelIndex, which joining reads, while
 * the embedded mission window supplies the chosen dungeon. Joining and creating both pass through
 * RunnableMission, then hide this dialog and open the room dialog if one is set. BuildDlg has to
 * succeed before the list can be shown.
 */
#include "game/dialogs/missions/CSmUITeamEyptSel.h"

#include <string>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SkillIcon.h"

namespace {

constexpr int kPanelHeadZ = 5;
// Handed to the team system as the size of a newly created team.
constexpr uint16_t kRoomMembers = 3;
const char kTeamMark[] = "lin_huangxian";
const char* const kTeamMarks[] = {"pic_yuan1", "pic_yuan2", "pic_yuan3"};
const char* const kTeamTexts[] = {"lab_wenben1", "lab_wenben2", "lab_wenben3"};

// The mark image of a recruiting team's mark kind; -1 for none.
int MarkOfKind(uint32_t kind) {
  if (kind >= 1 && kind <= 3) return static_cast<int>(kind) - 1;
  return kind == 4 ? 2 : -1;
}

}  // namespace

CSmUITeamEyptSel::CSmUITeamEyptSel() { SetTouchEnable(true); }

// The mission window is a member but also hangs in the node tree. It is detached here, before the
// members are destroyed, so the tree does not keep a pointer to a destroyed object.
CSmUITeamEyptSel::~CSmUITeamEyptSel() {
  if (m_MissionWnd.getParent() != nullptr) m_MissionWnd.removeFromParentAndCleanup(true);
}

bool CSmUITeamEyptSel::BuildDlg() {
  if (!BuildByXml("ui_DuoRenFuBen1.layout")) return false;
  if (!m_MissionWnd.BuildDlg()) return false;
  m_MissionWnd.SetFahter(this);
  m_MissionWnd.setVisible(false);
  // The window is added by address and stays owned by this dialog, which is why the destructor has
  // to detach it. Without the anchor label it stays outside the tree.
  if (gx::GxNode* anchor = GetLabel("lab_MissionCooner")) anchor->addChild(&m_MissionWnd, anchor->getZOrder());
  m_pScroll = GetScrollWindow("ScrollItems");
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUITeamEyptSel::OnCloseClicked));
  RegisterCallFunc("bt_anniu1", gx::gxSelector(&CSmUITeamEyptSel::OnJoinClicked));
  RegisterCallFunc("bt_anniu2", gx::gxSelector(&CSmUITeamEyptSel::OnCreateClicked));
  RegisterCallFunc("bt_anniu3", gx::gxSelector(&CSmUITeamEyptSel::OnNothingClicked));
  RegisterCallFunc("bt_ChaKan", gx::gxSelector(&CSmUITeamEyptSel::OnNothingClicked));
  return true;
}

// The shared background and the upper bar are switched only when the visibility really changes, so
// repeated calls do not switch them again. Each call with true refreshes the missions and the team
// list, even if the dialog is already open.
void CSmUITeamEyptSel::setVisible(bool visible) {
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  if (visible) Refresh();
  m_MissionWnd.setVisible(visible);
  CSmUIXMLBase::setVisible(visible);
}

void CSmUITeamEyptSel::ShowMissionInfo(const SGodMissionInfo& mission) {
  SetLabelText(GetLabel("lab_cishu"), "%s", UTF8ToGB18030("剩余次数").c_str());
  SetLabelText(GetLabel("lab_ZhanLi"), "%d", mission.m_FreeRuns);
  SetMissionHead(mission.m_HeadPicture);
  // The name is passed as an argument, so a percent sign in it is printed as text.
  SetLabelText(GetLabel("lab_mingzi"), "%s", mission.m_Name.c_str());
}

void CSmUITeamEyptSel::SetMissionHead(const std::string& picture) {
  if (gx::GxNode* image = GetImage("pic_role")) SetCardHead(picture, 1, image, 0, kPanelHeadZ, false);
}

void CSmUITeamEyptSel::RequestTeamTerraceInfo(uint32_t missionID) {
  SCC2CS_RequestTeamTerraceInfo_ZhaoMu request;
  request.m_RequestKind = 1;
  request.m_DungeonID = missionID;
  SendMsgClientToCenterServer(NMSG_C_CS_TEAM_RequestTeamTerraceInfo_ZhaoMu, request, false);
}

// Empties the view before the list is replaced, so no row is drawn from a half-changed state. The
// view has no rows until RefreshTerraceList passes the new count, which also happens whenever the
// dialog is shown.
void CSmUITeamEyptSel::SetTerraceList(const SCS2CC_ReturnTeamTerraceInfo_ZhaoMu& list) {
  if (m_pScroll != nullptr) m_pScroll->RefreshTableView(0, true, true);
  m_TerraceList = list.m_List;
}

void CSmUITeamEyptSel::RefreshTerraceList() {
  if (m_pScroll != nullptr) m_pScroll->RefreshTableView(static_cast<int>(m_TerraceList.size()), true, false);
}

void CSmUITeamEyptSel::Refresh() {
  m_MissionWnd.Refresh();
  RefreshTerraceList();
}

// Null for any row outside the list, including a negative selection; the callers rely on this
// instead of checking the range themselves.
const STeamTerrace_ZhaoRen* CSmUITeamEyptSel::GetTerraceInfo(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= m_TerraceList.size()) return nullptr;
  return &m_TerraceList[static_cast<size_t>(row)];
}

void CSmUITeamEyptSel::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  // Marks, texts and selection are reset first because a row may still carry the team it showed
  // before. A row without a team stays blank.
  for (const char* mark : kTeamMarks) SetNodeShown(row->FindWnd(mark), false);
  for (const char* text : kTeamTexts) SetLabelText(row->GetLabel(text), "%s", "");
  gx::GxNode* selection = row->FindWnd(kTeamMark);
  SetNodeShown(selection, false);
  const STeamTerrace_ZhaoRen* team = GetTerraceInfo(static_cast<int>(index));
  if (team == nullptr) return;
  row->setVisible(true);
  if (const int mark = MarkOfKind(team->m_Value1); mark >= 0) SetNodeShown(row->FindWnd(kTeamMarks[mark]), true);
  SetLabelText(row->GetLabel(kTeamTexts[0]), "%s", team->m_strText1.c_str());
  SetLabelText(row->GetLabel(kTeamTexts[1]), "%d", team->m_Short);
  SetLabelText(row->GetLabel(kTeamTexts[2]), "%d", team->m_Bytes3[2]);
  // The selection is drawn again from m_SelIndex, so it reappears when the chosen row is scrolled
  // back into view.
  SetNodeShown(selection, static_cast<int>(index) == m_SelIndex);
}

void CSmUITeamEyptSel::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr) return;
  const int row = static_cast<int>(cell->getIdx());
  if (GetTerraceInfo(row) == nullptr) return;
  // The old mark goes first and the new one is set after it, so touching the row already chosen
  // leaves it marked. m_SelIndex changes last because this line still needs the old row.
  SetCellMarkShown(table->cellAtIndex(static_cast<unsigned>(m_SelIndex)), kTeamMark, false);
  SetCellMarkShown(cell, kTeamMark, true);
  m_SelIndex = row;
}

// Returns the chosen dungeon if a run is left, otherwise null with the reason in refusal. A
// dungeon with 3 runs used out of 3 is refused. On success refusal is left untouched.
const SGodMissionInfo* CSmUITeamEyptSel::RunnableMission(std::string& refusal) {
  const SGodMissionInfo* mission = m_MissionWnd.GetCurMissionInfo();
  if (mission == nullptr) {
    refusal = UTF8ToGB18030("请选择闯关副本！");
    return nullptr;
  }
  if (mission->m_RunsToday >= mission->m_FreeRuns) {
    refusal = UTF8ToGB18030("该副本今日次数已超上限,请选择闯关副本！");
    return nullptr;
  }
  return mission;
}

// The team is checked before the dungeon, so with neither chosen the player is told to pick a
// team.
void CSmUITeamEyptSel::OnJoinClicked() {
  const STeamTerrace_ZhaoRen* team = GetTerraceInfo(m_SelIndex);
  if (team == nullptr) {
    ShowMsgBox(UTF8ToGB18030("请选择要加入的队伍！"));
    return;
  }
  std::string refusal;
  if (RunnableMission(refusal) == nullptr) {
    ShowMsgBox(refusal);
    return;
  }
  // The ID is copied out before the dialog is hidden and the team system called, so nothing
  // afterwards depends on the list entry.
  const uint32_t target = team->m_ID;
  setVisible(false);
  // The room opens whether or not the team system sent the request (it
  // refuses one with a team already held).
  GetTeamClientSystem()->ApplyTeam(target);
  if (m_pRoom != nullptr) m_pRoom->setVisible(true);
}

void CSmUITeamEyptSel::OnCreateClicked() {
  std::string refusal;
  const SGodMissionInfo* found = RunnableMission(refusal);
  if (found == nullptr) {
    // The chat line is added only when a dungeon was chosen but its runs are used up; with none
    // chosen the message box alone appears.
    if (m_MissionWnd.GetCurMissionInfo() != nullptr) GetClientChatSystem()->AddSystemMsg("%s", refusal.c_str());
    ShowMsgBox(refusal);
    return;
  }
  // A copy, because the pointer leads into the mission window's data while the details are still
  // needed after hiding the dialog and creating the team.
  const SGodMissionInfo mission = *found;
  setVisible(false);
  const SActPlayerInfo* self = GetSceneHooks().GetPlayerInfo();
  // Without a player record the profession is sent as 0.
  const uint8_t profession = self != nullptr ? self->m_CharInfo.m_ZhiYe : 0;
  // Not the own name itself: the team system refuses a name of 12 bytes or
  // more, which a player's name can reach; with an empty name it names the
  // team after its captain whatever the length.
  GetTeamClientSystem()->CreateTeam("", kRoomMembers, false, 0, 0, 0, 0, profession, mission.m_MissionID);
  // The team has already been requested at this point; a missing room dialog only means that
  // nothing opens.
  if (m_pRoom == nullptr) return;
  // The room gets its mission before it is shown, so it does not open with the details of an
  // earlier one.
  m_pRoom->SetMissionInfo(mission);
  m_pRoom->setVisible(true);
}
