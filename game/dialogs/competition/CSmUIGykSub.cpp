/*
 * Keeps the arena's opponents as one merged list and shows them as a table. SetRoleInfoList merges
 * a reply's two lists and lays the table out; OnScrollWndScroll then fills a cell from the entry
 * at its index. Touching a row moves the selection frame, while the row's button starts a
 * challenge or opens the role page, depending on the row. Row numbers become entries through
 * EntryAt, which answers null for a row outside the list.
 */
#include "game/dialogs/competition/CSmUIGykSub.h"

#include <algorithm>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/state/GameData.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

std::vector<SCreditBoardRoleInfo> MergeArenaOpponents(const std::vector<SCreditBoardRoleInfo>& first,
                                                      const std::vector<SCreditBoardRoleInfo>& second,
                                                      uint32_t ownGid) {
  std::vector<SCreditBoardRoleInfo> merged;
  for (const SCreditBoardRoleInfo& entry : second) {
    // Stops before the player's own entry, so nothing from there on is taken from this list. If
    // that entry comes first, the result stays empty and the first list is not used either.
    if (EntryGID(entry) == ownGid) break;
    merged.push_back(entry);
  }
  if (!merged.empty()) {
    // Read once before the loop, since merged.back() changes as soon as an entry is added.
    const uint32_t threshold = EntryRank(merged.back());
    for (auto it = first.rbegin(); it != first.rend(); ++it) {
      if (EntryRank(*it) > threshold) merged.push_back(*it);
    }
  }
  // With ranks 2 and 3 before the own entry in the second list and 3, 8, 9 in the first, the
  // threshold is 3, the merge holds 2, 3, 9, 8 and the result is 8, 9, 3, 2.
  std::reverse(merged.begin(), merged.end());
  return merged;
}

bool CSmUIGykSub::BuildDlg() {
  if (!BuildByXml("ui_Jingji_1.layout")) {
    gx::GxLog("BuildByXml CSmUIGykSub failed!");
    return false;
  }
  m_pScroll = GetScrollWindow("ScrollItems");
  RegisterCallFuncWithSender("bt_tiaozhan1", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIGykSub::OnTiaoZhanClicked));
  return true;
}

void CSmUIGykSub::SetRoleInfoList(const std::vector<SCreditBoardRoleInfo>& first,
                                  const std::vector<SCreditBoardRoleInfo>& second) {
  m_Opponents = MergeArenaOpponents(first, second, GetOwnGlobalID());
  RefreshList();
}

void CSmUIGykSub::RefreshList() {
  if (m_pScroll != nullptr) m_pScroll->RefreshTableView(static_cast<int>(m_Opponents.size()), true, true);
}

void CSmUIGykSub::setVisible(bool show) {
  // The table is laid out before it appears, so it shows the current opponents and selection.
  if (show) RefreshList();
  CSmUIXMLBase::setVisible(show);
}

const SCreditBoardRoleInfo* CSmUIGykSub::EntryAt(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= m_Opponents.size()) return nullptr;
  // Points into m_Opponents, so it holds only until SetRoleInfoList replaces the list; callers use
  // it at once and do not keep it.
  return &m_Opponents[static_cast<size_t>(row)];
}

void CSmUIGykSub::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  const SCreditBoardRoleInfo* entry = EntryAt(static_cast<int>(index));
  if (cell == nullptr || entry == nullptr) return;
  if (CSmLabel* name = cell->GetLabel("label_player_name_1")) name->SetStringFormat("%s", entry->m_Base.m_strName.c_str());
  if (CSmLabel* place = cell->GetLabel("label_player_sort_num_1")) {
    // Ranks are stored from zero and shown from one: rank 0 reads 第1名.
    place->SetStringFormat(UTF8ToGB18030("第%d名").c_str(), static_cast<int>(EntryRank(*entry) + 1));
  }
  if (CSmLabel* honour = cell->GetLabel("lab_rongyu1")) honour->SetStringFormat("%lld", EntryBoardValue(*entry));
  if (CSmLabel* points = cell->GetLabel("label_player_zhanli_1")) {
    points->SetStringFormat(UTF8ToGB18030("积分+%d").c_str(), static_cast<int>(EntryPoints(*entry)));
  }
  if (gx::GxNode* button = cell->GetMenuItem("bt_tiaozhan1")) {
    char text[32];
    // Row 5 is the last with the challenge text and row 6 the first to offer viewing.
    // OnTiaoZhanClicked asks the same function, so text and action agree.
    if (CanChallenge(static_cast<int>(index))) {
      std::snprintf(text, sizeof text, UTF8ToGB18030("Lv %d挑战").c_str(), EntryLevel(*entry));
      SetButtonText(button, text);
    } else {
      SetButtonText(button, UTF8ToGB18030("查看"));
    }
  }
  if (gx::GxNode* head = cell->GetImage("image_player_head_1")) {
    // The icon call takes a buddy record, so a local one is made with only its first text set, to
    // the head name for this sex and profession.
    SActBuddyInfo look;
    look.m_strTexts[0] = BoardCardHeadName(EntrySex(*entry), EntryProfession(*entry));
    SetBuddyIcon(head, &look, 0, 0);
  }
  // Set both ways on each fill, so a cell filled again for another row does not keep an old frame.
  if (gx::GxNode* frame = cell->FindWnd("huangkuang1")) frame->setVisible(static_cast<int>(index) == m_nSelected);
}

void CSmUIGykSub::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr) return;
  const int row = static_cast<int>(cell->getIdx());
  if (EntryAt(row) == nullptr) return;
  const auto frame = [](gx::GxNode* holder, bool shown) {
    for (CSmUIXMLBase* window : GetCellWindows(holder)) {
      if (gx::GxNode* node = window->FindWnd("huangkuang1")) node->setVisible(shown);
    }
  };
  // The old frame goes off before the new one comes on; in this order, touching the selected row
  // again leaves its frame lit.
  if (m_nSelected >= 0) frame(table->cellAtIndex(static_cast<unsigned>(m_nSelected)), false);
  frame(cell, true);
  m_nSelected = row;
}

void CSmUIGykSub::OnTiaoZhanClicked(gx::GxObject* sender) {
  const int row = GetListRowOf(dynamic_cast<gx::GxNode*>(sender));
  const SCreditBoardRoleInfo* entry = EntryAt(row);
  if (entry == nullptr) {
    ShowMsgBox(UTF8ToGB18030("选择战斗对象错误"));
    return;
  }
  if (!CanChallenge(row)) {
    ViewOtherPlayer(m_pRoleWnd, EntryGID(*entry), EViewBack::kArena);
    return;
  }
  Challenge(*entry);
}

void CSmUIGykSub::Challenge(const SCreditBoardRoleInfo& entry) {
  const VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  const SActPlayerInfo* own = GetOwnPlayerInfo();
  const int stamina = own != nullptr ? own->m_CharInfo.m_Vigor : 0;
  // Both conditions must hold to refuse: with m_B at 0 and m_C at 5, a stamina of 4 is turned away
  // and 5 goes through, while a non-zero m_B lets any stamina pass. Without an own player record
  // the stamina counts as 0.
  if (vigor.m_B[kArenaVigorKind] == 0 && stamina < vigor.m_C[kArenaVigorKind]) {
    ShowMsgBox(UTF8ToGB18030("对不起，您的体力已经耗尽！"));
    return;
  }
  SCC2CS_CreditBoardFight fight;
  fight.m_RoleID = EntryGID(entry);
  fight.m_Byte = 0;
  SendMsgClientToCenterServer(NMSG_C_CS_BOARD_CreditBoardChallenge, fight, false);
  ShowCompetitionWaiting();
}
