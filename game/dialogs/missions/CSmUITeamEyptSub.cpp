/*
 * Lists the team dungeons and keeps the owner in step with the selected row. SetMissionList stores
 * the chapter's missions and runs Refresh, which reloads the rows and hands the mission at
 * m_SelIndex to the owner, first for its panel and then to ask for the recruiting teams. Touching
 * a row takes the same two steps for the new mission. Rows are read through GetMissionInfo, so an
 * index past the end of a shorter list gives null and the owner is left as it was.
 */
#include "game/dialogs/missions/CSmUITeamEyptSub.h"

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/missions/CSmUITeamEyptSel.h"
#include "game/dialogs/role/ListCells.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/SkillIcon.h"

namespace {

constexpr int kDungeonHeadZ = 5;
const char kRowMark[] = "lin_huang";

// The row's item window, which holds the row's parts; the row itself when it
// is that window.
CSmUIXMLBase* ItemWindow(CSmUIXMLBase* row) {
  if (row == nullptr) return nullptr;
  CSmUIXMLBase* item = row->GetWindow("wnd_item_show_1");
  return item != nullptr ? item : row;
}

// ItemWindow passes a null row window on as null, so a cell without one changes nothing.
void SetRowMarkShown(gx::GxNode* cell, bool shown) {
  CSmUIXMLBase* item = ItemWindow(ListRowWindowOf(cell));
  if (gx::GxNode* mark = item != nullptr ? item->FindWnd(kRowMark) : nullptr) mark->setVisible(shown);
}

}  // namespace

bool CSmUITeamEyptSub::BuildDlg() {
  if (!BuildByXml("ui_DuoRenFuBen1_1.layout")) return false;
  m_pScroll = GetScrollWindow("ScrollItems");
  RegisterCallFunc("bt_left", gx::gxSelector(&CSmUITeamEyptSub::OnLeftClicked));
  RegisterCallFunc("bt_right", gx::gxSelector(&CSmUITeamEyptSub::OnRightClicked));
  return true;
}

void CSmUITeamEyptSub::setVisible(bool visible) {
  // Refresh sends a request for the recruiting teams, so showing a window that is already shown
  // must not reach it.
  if (visible == isVisible()) return;
  if (visible) Refresh();
  CSmUIXMLBase::setVisible(visible);
}

void CSmUITeamEyptSub::RequestMissionList(int chapter) {
  // The chapter is cast to unsigned below, where -1 would go out as 4294967295.
  if (chapter == -1) return;
  S_C_GS_BattleMission_Zhang request;
  request.m_ChapterID = static_cast<uint32_t>(chapter);
  // The dialog keeps no copy of the chapter: the whole list is asked for.
  request.m_bNotHeld = true;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionZhang, request, false);
  ShowGameWaiting(true);
}

void CSmUITeamEyptSub::SetMissionList(const SGodMissionListStruct& list) {
  m_MissionList = list;
  Refresh();
}

void CSmUITeamEyptSub::Refresh() {
  // Comes before the null test, so an empty list still clears the rows.
  if (m_pScroll != nullptr) m_pScroll->RefreshTableView(static_cast<int>(m_MissionList.m_Missions.size()), true, true);
  const SGodMissionInfo* mission = GetCurMissionInfo();
  if (mission == nullptr) return;
  ShowMissionInfo(*mission);
  if (m_pOwner != nullptr) m_pOwner->RequestTeamTerraceInfo(mission->m_MissionID);
}

// The pointer goes into m_MissionList: do not keep it across SetMissionList, which replaces the
// list.
const SGodMissionInfo* CSmUITeamEyptSub::GetMissionInfo(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= m_MissionList.m_Missions.size()) return nullptr;
  return &m_MissionList.m_Missions[static_cast<size_t>(row)];
}

void CSmUITeamEyptSub::ShowMissionInfo(const SGodMissionInfo& mission) {
  if (m_pOwner != nullptr) m_pOwner->ShowMissionInfo(mission);
}

void CSmUITeamEyptSub::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  const SGodMissionInfo* mission = GetMissionInfo(static_cast<int>(index));
  CSmUIXMLBase* item = ItemWindow(row);
  if (mission == nullptr || item == nullptr) return;
  if (gx::GxNode* picture = item->FindWnd("pic_tu_1")) SetCardHead(mission->m_HeadPicture, 0, picture, 0, kDungeonHeadZ, false);
  SetLabelText(item->GetLabel("lab_dengji"), "%s%d", UTF8ToGB18030("等级").c_str(), mission->m_Level);
  SetLabelText(item->GetLabel("lab_dongfang_1"), "%s", mission->m_Name.c_str());
  SetLabelText(item->GetLabel("lab_shengyu"), "%d/%d", mission->m_RunsToday, mission->m_FreeRuns);
  // Set both ways, since a reused row may still show the mark of the row it held before.
  if (gx::GxNode* mark = item->FindWnd(kRowMark)) mark->setVisible(static_cast<int>(index) == m_SelIndex);
}

void CSmUITeamEyptSub::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr) return;
  const int row = static_cast<int>(cell->getIdx());
  const SGodMissionInfo* mission = GetMissionInfo(row);
  if (mission == nullptr) return;
  ShowMissionInfo(*mission);
  // Needs the old m_SelIndex, so it runs before the assignment below. Hiding before showing also
  // matters: when row 2 is selected and touched again, its mark goes off and then on, and stays
  // shown.
  SetRowMarkShown(table->cellAtIndex(static_cast<unsigned>(m_SelIndex)), false);
  SetRowMarkShown(cell, true);
  m_SelIndex = row;
  if (m_pOwner != nullptr) m_pOwner->RequestTeamTerraceInfo(mission->m_MissionID);
}
