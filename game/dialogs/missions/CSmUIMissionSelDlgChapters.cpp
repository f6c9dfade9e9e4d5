// The stage selection dialog's chapters: the default chapter of an opening,
// the pages of five chapter buttons, and the chapter request.
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/ButtonText.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kChapterColumn = 0;
constexpr int kNameColumn = 1;
const gx::_gxColor3B kCurrentColour = {121, 80, 43};
const gx::_gxColor3B kOtherColour = {252, 242, 191};
constexpr int kCurrentFontSize = 34;
constexpr int kOtherFontSize = 30;

// How far an open chapter's state ranks it for the default choice: closed
// chapters lowest, then state 1, then every later state.
int StateRank(uint8_t state) { return state == 0 ? 1 : state == 1 ? 2 : 3; }

}  // namespace

const CExcelTableMissionZhangTable& CSmUIMissionSelDlg::GetZhangTable() const { return g_MissionZhangTable; }

// An id that cannot be read stays kNoID, which becomes -1 in the cast, the value that stands for
// no chapter in m_nCurZhangID.
int CSmUIMissionSelDlg::ZhangIDOfRow(int row) const {
  uint32_t id = kNoID;
  GetZhangTable().GetTable().GetULong(row, kChapterColumn, &id, kNoID);
  return static_cast<int>(id);
}

// Ranks the table rows that the offer contains. States 2, 2, 1, 0 rank 3, 3, 2, 1, so the second
// row is chosen. As rank starts at 0, a closed chapter is taken when nothing better is offered;
// with no match at all the result stays -1.
void CSmUIMissionSelDlg::PickDefaultZhang() {
  m_nCurZhangID = -1;
  int rank = 0;
  const int rows = GetZhangTable().GetTable().GetMaxLn();
  for (int row = 0; row < rows; ++row) {
    const int id = ZhangIDOfRow(row);
    const SGodMissionZhangInfo* chapter = m_TaskStruct.GetZhangInfo(static_cast<uint32_t>(id));
    if (chapter == nullptr) continue;
    // The last row of the highest rank wins.
    const int rowRank = StateRank(chapter->m_State);
    if (rank <= rowRank) {
      m_nCurZhangID = id;
      rank = rowRank;
    }
  }
}

void CSmUIMissionSelDlg::FindPageOfCurZhang() {
  // Without a chapter the page last shown is kept.
  if (m_nCurZhangID == -1) return;
  m_nCurPage = 0;
  const int rows = GetZhangTable().GetTable().GetMaxLn();
  for (int row = 0; row < rows; ++row) {
    if (ZhangIDOfRow(row) == m_nCurZhangID) {
      m_nCurPage = CExcelTableMissionZhangTable::GetPageOfLine(row);
      return;
    }
  }
}

// Pages are counted from the chapters offered, not from the table's rows. An empty offer still
// counts as one page, so that page 0 is also the last one and both arrows are disabled.
int CSmUIMissionSelDlg::GetPageCount() const {
  if (m_TaskStruct.m_Chapters.empty()) return 1;
  return GetZhangTable().GetPageCount(static_cast<int>(m_TaskStruct.m_Chapters.size()));
}

void CSmUIMissionSelDlg::ShowZhangPage(int page) {
  HideItemTips();
  const int count = GetPageCount();
  // The upper bound is applied before the lower one, so the page is never negative.
  if (page >= count) page = count - 1;
  if (page < 0) page = 0;
  for (gx::GxMenuItem* button : {m_pLastPage, m_pNextPage}) {
    if (button != nullptr) button->setEnabled(true);
  }
  if (page == 0 && m_pLastPage != nullptr) m_pLastPage->setEnabled(false);
  if (page + 1 == count && m_pNextPage != nullptr) m_pNextPage->setEnabled(false);
  // Must be read before m_nCurPage is overwritten. It compares the clamped page, so staying on the
  // same page does not count as forward.
  const bool forward = m_nCurPage < page;
  m_nCurPage = page;

  const CExcelTextTable& table = GetZhangTable().GetTable();
  const int rows = table.GetMaxLn();
  bool found = false;
  int lastOpen = -1;
  int filled = 0;
  // Page 1 starts at row 5. The slot advances with the row even when its button is missing, so
  // m_ZhangIDs stays in step with the buttons.
  for (int row = page * kCells; row < rows && filled < kCells; ++row, ++filled) {
    const int id = ZhangIDOfRow(row);
    std::string name;
    table.GetString(row, kNameColumn, &name, "");
    m_ZhangIDs[filled] = id;
    gx::GxMenuItem* button = m_pZhangButtons[filled];
    if (button == nullptr) continue;
    SetButtonText(button, name);
    button->setVisible(true);
    if (id != m_nCurZhangID) {
      if (button->isSelected()) button->unselected();
    } else {
      button->selected();
      found = true;
    }
    const SGodMissionZhangInfo* chapter = m_TaskStruct.GetZhangInfo(static_cast<uint32_t>(id));
    const bool open = chapter != nullptr && chapter->m_State != 0;
    // A chapter that is closed or not in the offer is still shown by name but cannot be clicked.
    button->setEnabled(open);
    if (open) lastOpen = filled;
  }
  // Clears the slots behind the last row: with 7 rows, page 1 fills slots 0 and 1 and empties 2 to
  // 4.
  for (int i = filled; i < kCells; ++i) {
    m_ZhangIDs[i] = -1;
    if (gx::GxMenuItem* button = m_pZhangButtons[i]) {
      SetButtonText(button, "");
      button->setVisible(false);
      button->unselected();
    }
  }
  // The current chapter is on this page, so refreshing the buttons and sending the request are
  // left to the caller.
  if (found) return;
  // Paging forward takes the page's first chapter, paging back its last open one: with slots 0 to
  // 3 open, slot 3. A page without an open chapter falls back to slot 0.
  m_nCurZhangID = forward || lastOpen < 0 ? m_ZhangIDs[0] : m_ZhangIDs[lastOpen];
  RefreshZhangButtons();
  RequestZhang();
}

void CSmUIMissionSelDlg::RefreshZhangButtons() {
  for (int i = 0; i < kCells; ++i) {
    gx::GxMenuItem* button = m_pZhangButtons[i];
    if (button == nullptr) continue;
    // Empty slots hold -1 too, so without the first test they would all match when no chapter is
    // chosen.
    if (m_nCurZhangID != -1 && m_ZhangIDs[i] == m_nCurZhangID) {
      button->selected();
      SetButtonTextColor(button, kCurrentColour);
      SetButtonFontSize(button, kCurrentFontSize);
      if (m_pArrow != nullptr) {
        // Centres the arrow on the button: at x 200, with widths 120 and 40, it goes to 240. The
        // cast drops any fraction to keep whole pixels.
        const float width = button->getContentSize().width - m_pArrow->getContentSize().width;
        m_pArrow->setPositionX(static_cast<float>(static_cast<int>(button->getPositionX() + width / 2)));
      }
      continue;
    }
    // With RecoloursIdleZhangs false, a button that was not selected keeps its layout colour and
    // size; one that loses the selection is still reset.
    if (!button->isSelected() && !RecoloursIdleZhangs()) continue;
    if (button->isSelected()) button->unselected();
    SetButtonTextColor(button, kOtherColour);
    SetButtonFontSize(button, kOtherFontSize);
  }
}

void CSmUIMissionSelDlg::RequestZhang() {
  if (m_nCurZhangID == -1) return;
  S_C_GS_BattleMission_Zhang request;
  request.m_ChapterID = static_cast<uint32_t>(m_nCurZhangID);
  // Tells the server whether this chapter's list has yet to arrive here. The request is sent in
  // both cases.
  request.m_bNotHeld = m_ReceivedZhangs.count(request.m_ChapterID) == 0;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionZhang, request, false);
  ShowGameWaiting(true);
  HideCells();
}

void CSmUIMissionSelDlg::HideCells() {
  for (SCell& cell : m_Cells) {
    if (cell.m_pButton != nullptr) cell.m_pButton->setVisible(false);
  }
}

void CSmUIMissionSelDlg::OnZhangClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  const int index = GetNameIndex(button);
  if (index < 0 || index >= kCells) return;
  const int id = m_ZhangIDs[index];
  // Clicking the current chapter again keeps the selected slot but still requests the list.
  if (id != m_nCurZhangID) m_nSelSlot = -1;
  m_nCurZhangID = id;
  if (m_pTaskSign != nullptr) m_pTaskSign->setVisible(false);
  RefreshZhangButtons();
  RequestZhang();
}

void CSmUIMissionSelDlg::OnLastPage() {
  // With no current chapter, ShowZhangPage finds no match and so picks and requests one itself,
  // here the last open chapter of the earlier page. It also clamps the page number.
  m_nCurZhangID = -1;
  m_nSelSlot = -1;
  ShowZhangPage(m_nCurPage - 1);
}

void CSmUIMissionSelDlg::OnNextPage() {
  // Cleared for the same reason as in OnLastPage; moving forward selects the new page's first
  // chapter.
  m_nCurZhangID = -1;
  m_nSelSlot = -1;
  ShowZhangPage(m_nCurPage + 1);
}
