/*
 * Offers the players of a stored snapshot for an invitation to the team. CollectNearbyPlayers
 * fills the snapshot but does not touch the table, so a RefreshList or a showing has to follow it.
 * The table, the row lookup and the invitation then all read that same map by position. The
 * selection is a position too, so after a new snapshot the same row can stand for another player.
 */
#include "game/dialogs/missions/CSmUITeamInvite.h"

#include <iterator>
#include <string>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr char kSelectionFrame[] = "lin_huangkuang";

}  // namespace

bool CSmUITeamInvite::BuildDlg() {
  if (!BuildByXml("ui_DuoRenFuBen3.layout")) return false;
  m_pList = GetScrollWindow("ScrollItems");
  RegisterCallFunc("bt_wanjjia", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamInvite::OnNearbyTabClicked));
  RegisterCallFunc("bt_haoyou", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamInvite::OnFriendTabClicked));
  RegisterCallFunc("bt_banghui", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamInvite::OnGuildTabClicked));
  RegisterCallFunc("bt_yaoqing", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamInvite::OnInviteClicked));
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamInvite::OnCloseClicked));
  if (GetImageZoom("line_Logo") == nullptr) return false;
  // Nothing supplies friends or guild members to invite.
  for (const char* tab : {"bt_haoyou", "bt_banghui"}) {
    if (gx::GxMenuItem* button = GetMenuItem(tab)) button->setEnabled(false);
  }
  return true;
}

void CSmUITeamInvite::CollectNearbyPlayers() {
  // Cleared even when there is no scene, so that players of an earlier snapshot do not stay on
  // offer.
  m_NearbyPlayers.clear();
  if (const CSmScene* scene = GetScene()) scene->CollectPlayerInfos(m_NearbyPlayers);
  // Looks at the low 16 bits of the level alone. Dropping the entries here, before rows are
  // counted, keeps row numbers and map positions equal.
  std::erase_if(m_NearbyPlayers, [](const auto& entry) { return static_cast<uint16_t>(entry.second.m_nLevel) == 0; });
}

void CSmUITeamInvite::setVisible(bool visible) {
  if (visible) RefreshList();
  CSmUIXMLBase::setVisible(visible);
}

void CSmUITeamInvite::RefreshList() {
  if (m_pList == nullptr) return;
  // The other tabs get no rows, but the snapshot is kept: returning to the nearby tab lists the
  // same players without collecting again.
  const int rows = m_nTab == kNearbyTab ? static_cast<int>(m_NearbyPlayers.size()) : 0;
  m_pList->RefreshTableView(rows, true, true);
}

// A map has no index, so the row is reached by walking from the start: with IDs 7, 12 and 40, row
// 2 is player 40. The pointer holds until the next CollectNearbyPlayers.
const SScenePlayerInfo* CSmUITeamInvite::GetPlayerInfo(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= m_NearbyPlayers.size()) return nullptr;
  return &std::next(m_NearbyPlayers.begin(), row)->second;
}

void CSmUITeamInvite::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  const SScenePlayerInfo* player = row != nullptr ? GetPlayerInfo(static_cast<int>(index)) : nullptr;
  if (player == nullptr) return;
  // The snapshot's name is converted for the label only; OnInviteClicked passes it on unconverted.
  SetLabelText(row->GetLabel("lab_wenben1"), "%s", UTF8ToGB18030(player->m_strName).c_str());
  SetLabelText(row->GetLabel("lab_wenben2"), "%s",
               GetEquipZhiYeNeedName(static_cast<uint32_t>(player->m_nProfession)).c_str());
  SetLabelText(row->GetLabel("lab_wenben3"), "%d", player->m_nLevel);
  if (gx::GxNode* frame = row->FindWnd(kSelectionFrame)) {
    // Also hides the frame, which a reused row may have kept from the selected one.
    frame->setVisible(static_cast<int>(index) == m_nSelectedRow);
  }
}

void CSmUITeamInvite::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr) return;
  const auto row = static_cast<int>(cell->getIdx());
  // Checked before anything changes, so m_nSelectedRow only ever takes the number of an existing
  // player.
  if (GetPlayerInfo(row) == nullptr) return;
  if (m_nSelectedRow >= 0) {
    // The old frame goes before the new one comes, so touching the selected row again leaves its
    // frame shown.
    SetCellMarkShown(table->cellAtIndex(static_cast<unsigned>(m_nSelectedRow)), kSelectionFrame, false);
  }
  SetCellMarkShown(cell, kSelectionFrame, true);
  m_nSelectedRow = row;
}

// The selection starts at row 0, so pressing the button without touching a row invites the first
// player of the snapshot. The friend and guild lookups return null, which ends at the test below
// without an invitation.
void CSmUITeamInvite::OnInviteClicked() {
  const SScenePlayerInfo* player = nullptr;
  if (m_nTab == kGuildTab) {
    player = GetGuildMemberInfo(m_nSelectedRow);
  } else if (m_nTab == kFriendTab) {
    player = GetFriendInfo(m_nSelectedRow);
  } else {
    player = GetPlayerInfo(m_nSelectedRow);
  }
  if (player == nullptr) return;
  InvitePlayer(player->m_nGID, player->m_strName);
}

// Goes straight to the base class: the override adds only the reload on showing, which hiding does
// not need.
void CSmUITeamInvite::OnCloseClicked() { CSmUIXMLBase::setVisible(false); }

void CSmUITeamInvite::SelectTab(int tab) {
  // Set before the reload, because RefreshList picks the row count by the tab.
  m_nTab = tab;
  RefreshList();
}
