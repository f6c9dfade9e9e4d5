/*
 * Shows one board type as a scrolling list whose entries belong to the owning board, not to the
 * page. RefreshList resets the selection and reloads the rows, and OnScrollWndScroll fills a cell
 * from the owner's entry at that index. Touching a row moves the highlight and has the owner
 * rebuild the figure, while the row's button opens that player's role page. BuildDlg must come
 * first, since it sets the owner and type that these steps depend on.
 */
#include "game/dialogs/competition/CUICreditSubWnd.h"

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/competition/CUICreditBaord.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeShown.h"

namespace {

constexpr int kMedalTag = 101000;
constexpr int kMedalZ = 5;
constexpr const char* kMedals[] = {"set:UI_YL_ZhenFa image:pic_no_1", "set:UI_YL_ZhenFa image:pic_no_2",
                                   "set:UI_YL_ZhenFa image:NewImage5"};

// Each row carries two pictures for the normal look and two for the selected one, and exactly one
// pair is meant to show.
void ShowRowSelected(CSmUIXMLBase* row, bool selected) {
  SetNodeShown(row->FindWnd("pic_Di"), !selected);
  SetNodeShown(row->FindWnd("pic_hei"), !selected);
  SetNodeShown(row->FindWnd("pic_Di1"), selected);
  SetNodeShown(row->FindWnd("pic_lan"), selected);
}

}  // namespace

bool CUICreditSubWnd::BuildDlg(CUICreditBaord* owner, uint8_t type) {
  m_pOwner = owner;
  m_Type = type;
  if (!BuildByXml("PaiHangSubDlg.layout")) return false;
  RegisterCallFuncWithSender("bt_chakan", static_cast<gx::SEL_OBJECTFUNC>(&CUICreditSubWnd::OnChaKanClicked));
  SetTouchEnable(true);
  return true;
}

void CUICreditSubWnd::RefreshList() {
  CSmUIXMLScrollBase* list = GetScrollWindow("Scroll_list");
  if (list == nullptr || m_pOwner == nullptr) return;
  // Reset before the reload, so that the cells filled by it highlight row 0, and the picture shown
  // below belongs to that first row.
  m_nSelected = 0;
  SetNodeShown(m_pOwner->GetImage("pic_zuiqiang"), true);
  list->cleanup();
  CSmTableView* table = list->GetTableView();
  if (table != nullptr) table->SetOpenIndexState(false);
  list->RefreshTableView(static_cast<int>(m_pOwner->GetCreditBoardRoleInfoList(m_Type).size()), true, true);
  if (table != nullptr) table->SetOpenIndexState(true);
}

void CUICreditSubWnd::PlayListAction() {
  CSmUIXMLScrollBase* list = GetScrollWindow("Scroll_list");
  if (CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr) table->PlayCellsMoveInAction(0.3f, 0.12f);
}

// Showing a hidden page reloads its list first, which also drops the selection back to row 0; a
// call that changes nothing returns without a reload.
void CUICreditSubWnd::setVisible(bool show) {
  if (show == isVisible()) return;
  if (show) RefreshList();
  CSmUIXMLBase::setVisible(show);
}

void CUICreditSubWnd::SetShow(bool show) {
  if (show != isVisible()) CSmUIXMLBase::setVisible(show);
}

void CUICreditSubWnd::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr || m_pOwner == nullptr) return;
  const int row = static_cast<int>(index);
  const SCreditBoardRoleInfo* entry = m_pOwner->GetRoleInfo(m_Type, row);
  cell->setVisible(entry != nullptr);
  if (entry == nullptr) return;
  if (CSmLabel* name = cell->GetLabel("lab_name_1")) name->SetStringFormat("%s", entry->m_Base.m_strName.c_str());
  if (CSmLabel* job = cell->GetLabel("lab_ZhiYe")) {
    job->SetStringFormat("%s", GetEquipZhiYeNeedName(static_cast<uint32_t>(EntryProfession(*entry))).c_str());
  }
  if (CSmLabel* power = cell->GetLabel("lab_ZhanDouLi")) power->SetStringFormat("%lld", EntryBoardValue(*entry));
  if (CSmLabel* level = cell->GetLabel("lab_Level_1")) level->SetStringFormat("%d", EntryLevel(*entry));
  if (CSmLabel* place = cell->GetLabel("lab_No_N")) {
    // A medal left from an earlier fill of this cell goes first, otherwise it would stay behind on
    // a row that shows a number.
    if (gx::GxNode* medal = place->getChildByTag(kMedalTag)) place->removeChild(medal, true);
    place->SetStringFormat("%s", "");
    if (row >= 0 && row < static_cast<int>(std::size(kMedals))) {
      const gx::GxSize size = place->getContentSize();
      SetChildImage(place, kMedals[row], gx::GxPoint(size.width / 2, size.height / 2), kMedalZ, kMedalTag);
    } else {
      // Ranks count from 0, so an entry with rank 3 shows 4. The number comes from the entry,
      // while the medals above go by row.
      place->SetStringFormat("%d", static_cast<int>(EntryRank(*entry) + 1));
    }
  }
  ShowRowSelected(cell, row == m_nSelected);
}

void CUICreditSubWnd::ShowCellSelected(gx::GxNode* cell, bool selected) {
  for (CSmUIXMLBase* row : GetCellWindows(cell)) ShowRowSelected(row, selected);
}

void CUICreditSubWnd::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr || m_pOwner == nullptr) return;
  const int row = static_cast<int>(cell->getIdx());
  SetNodeShown(m_pOwner->GetImage("pic_zuiqiang"), row == 0);
  const SCreditBoardRoleInfo* entry = m_pOwner->GetRoleInfo(m_Type, row);
  if (entry == nullptr) return;
  m_pOwner->ShowRoleAvatar(EntryProfession(*entry), EntrySex(*entry), entry->m_Base.m_strName, EntryFashion(*entry));
  m_pOwner->SetCurPlayerID(EntryGID(*entry));
  // The old row is cleared before the new one is marked, so touching the selected row again leaves
  // it highlighted. If the table returns no cell for the old row, GetCellWindows gives an empty
  // list and nothing is repainted; a later fill uses m_nSelected.
  if (m_nSelected >= 0) ShowCellSelected(table->cellAtIndex(static_cast<unsigned>(m_nSelected)), false);
  ShowCellSelected(cell, true);
  m_nSelected = row;
}

void CUICreditSubWnd::OnChaKanClicked(gx::GxObject* sender) {
  if (m_pOwner == nullptr) return;
  const int row = GetListRowOf(dynamic_cast<gx::GxNode*>(sender));
  // The check for a negative row is needed because GetRoleInfo would turn -1 into the first entry
  // and open the wrong player.
  const SCreditBoardRoleInfo* entry = row >= 0 ? m_pOwner->GetRoleInfo(m_Type, row) : nullptr;
  if (entry == nullptr) return;
  // The own player's page is not opened this way; a message is shown and no request is sent.
  if (EntryGID(*entry) == GetOwnGlobalID()) {
    ShowMsgBox(UTF8ToGB18030("不能查看自己的信息！"));
    return;
  }
  ViewOtherPlayer(m_pOwner->GetRoleWnd(), EntryGID(*entry), EViewBack::kBoard);
}
