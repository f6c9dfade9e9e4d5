/*
 * Turns the gems in the role window's bag into a filtered, sorted list and keeps track of which
 * are picked. Data goes from the bag to m_AllGems, then through the class and mode filters to
 * m_ShowGems, whose index is also the table's row number. Picks are held as item ids in
 * m_SelectedIDs, apart from the rows, so that a reused row can be given the right mark when it is
 * filled again. m_MaxPick and m_LeftPick hold the pick limit and what is left of it. The mode and
 * filter must be set before a refresh, and row states after it.
 */
#include "game/dialogs/role/CSmGemSelDlg.h"

#include <algorithm>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint8_t kGemKind = 3;
// An exclusive bound: level 14 is still listed, level 15 is not.
constexpr uint8_t kListedLevels = 15;
constexpr int kCarveImageMargin = 5;
constexpr float kGemRowsMoveSeconds = 0.2f;
constexpr float kGemRowsDelayStep = 0.1f;

}  // namespace

CSmGemSelDlg::CSmGemSelDlg() = default;

CSmGemSelDlg::~CSmGemSelDlg() = default;

bool CSmGemSelDlg::BuildDlg() {
  if (!BuildByXml("ui_GemSel.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_All", gx::gxSelector(&CSmGemSelDlg::OnAllClicked));
  RegisterCallFunc("bt_gong", gx::gxSelector(&CSmGemSelDlg::OnAttackClicked));
  RegisterCallFunc("bt_fang", gx::gxSelector(&CSmGemSelDlg::OnDefenceClicked));
  RegisterCallFunc("bt_xue", gx::gxSelector(&CSmGemSelDlg::OnLifeClicked));
  RegisterCallFuncWithSender("bt_click", static_cast<gx::SEL_OBJECTFUNC>(&CSmGemSelDlg::OnRowClicked));
  // Looked up after the layout has loaded; FilterButtons works on these pointers.
  m_pBtAll = GetMenuItem("bt_All");
  m_pBtGong = GetMenuItem("bt_gong");
  m_pBtFang = GetMenuItem("bt_fang");
  m_pBtXue = GetMenuItem("bt_xue");
  // Keyed by a gem's m_CarveElement. The picture numbers do not follow the elements (element 1
  // uses pic_quan5), and 0 has no entry because it means not carved.
  m_CarveImages = {{1, "set:UI_YL_ZhenFa image:pic_quan5"},
                   {2, "set:UI_YL_ZhenFa image:pic_quan4"},
                   {3, "set:UI_YL_ZhenFa image:pic_quan1"},
                   {4, "set:UI_YL_ZhenFa image:pic_quan3"},
                   {5, "set:UI_YL_ZhenFa image:pic_quan2"}};
  return true;
}

// Drops the last two digits of the id and takes the rest modulo 300, so the classes repeat every
// 30000 ids. For example 30150 gives 301, then 1: class 1; 30450 gives 304, then 4: class 2; 30020
// gives 300, then 0: class 3.
uint8_t CSmGemSelDlg::GetGemClass(uint32_t excelID) {
  switch (excelID / 100 % 300) {
    case 1: return 1;
    case 4: return 2;
    case 0: return 3;
    default: return kNoClass;
  }
}

// The old gems are cleared before the role window is looked up, so without that window the list
// ends up empty rather than stale.
void CSmGemSelDlg::CollectBagGems() {
  m_AllGems.clear();
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return;
  for (const SGLItemInfo& item : role->GetItemPanel_ItemList()) {
    if (item.m_Kind == kGemKind && item.m_SubKind == 0 && item.m_Level < kListedLevels) m_AllGems.push_back(item);
  }
  // Sorting here is enough for the shown list too, as FilterGems copies the gems in this order.
  std::sort(m_AllGems.begin(), m_AllGems.end());
}

// The filter 0 also lets through gems of kNoClass, which none of the three class filters shows.
// Carving leaves out gems that already carry an element, and composition those of level 14.
void CSmGemSelDlg::FilterGems() {
  m_ShowGems.clear();
  for (const SGLItemInfo& gem : m_AllGems) {
    if (m_Filter != 0 && GetGemClass(gem.m_ExcelID) != m_Filter) continue;
    if (m_Mode == kCarveMode && gem.m_CarveElement != 0) continue;
    if (m_Mode == kComposeMode && gem.m_Level == kTopLevel) continue;
    m_ShowGems.push_back(gem);
  }
}

void CSmGemSelDlg::ShowDlg(bool show, int count, uint8_t mode) {
  CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list");
  if (list != nullptr && show) {
    m_CurGemID = kNoGem;
    // Without a pick count the list keeps the mode its owner set last.
    if (count > 0) SetPickCount(count, mode, true);
    // Reset before the refresh, which filters by it.
    m_Filter = 0;
    CollectBagGems();
    RefreshGemList();
    // Done after the refresh so that it acts on the new rows. In carving they can be picked at
    // once; in the other modes they start disabled until a later call enables them, as
    // SetPickCount does for a count of 1 or more.
    SetRowsEnabled(mode == kCarveMode, true);
    FilterButtons(0);
  }
  setVisible(show);
  if (list != nullptr) list->setVisible(show);
}

// Starts a fresh allowance, so both counters get the same value. A count of 0 disables the rows.
// With all false, rows whose button is already selected keep their state when the count is
// positive.
void CSmGemSelDlg::SetPickCount(int count, uint8_t mode, bool all) {
  m_MaxPick = count;
  m_LeftPick = count;
  m_Mode = mode;
  SetRowsEnabled(count >= 1, all);
}

// Reads the bag again, so gems used up or gained since the last call are taken into account. The
// current gem is forgotten and the full pick count restored, but m_SelectedIDs is left alone;
// ClearSelected empties it.
void CSmGemSelDlg::RefreshGemList() {
  m_ShowGems.clear();
  m_CurGemID = kNoGem;
  CollectBagGems();
  FilterGems();
  m_LeftPick = m_MaxPick;
  CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list");
  if (list == nullptr) return;
  // The row count must equal the size of m_ShowGems, since rows are filled and touched by index
  // into it.
  list->RefreshTableView(static_cast<int>(m_ShowGems.size()), true, true);
  if (CSmTableView* table = list->GetTableView()) table->PlayCellsMoveInAction(kGemRowsMoveSeconds, kGemRowsDelayStep);
}

// Clears the marks and button states of the rows that have a cell, not the ids in m_SelectedIDs: a
// row filled again later takes its mark from those ids.
void CSmGemSelDlg::ResetRows() {
  SetRowsEnabled(true, true);
  m_LeftPick = m_MaxPick;
}

// Gives null for a row without a cell, so callers looping over m_ShowGems have to skip such rows.
CSmUIXMLBase* CSmGemSelDlg::RowWindow(unsigned row) {
  CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list");
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  gx::GxNode* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
  if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
  for (gx::GxObject* child : *cell->getChildren()) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
  }
  return nullptr;
}

void CSmGemSelDlg::SetRowsEnabled(bool enable, bool all) {
  for (unsigned i = 0; i < m_ShowGems.size(); ++i) {
    CSmUIXMLBase* row = RowWindow(i);
    if (row == nullptr) continue;
    gx::GxMenuItem* button = row->GetMenuItem("bt_click");
    SetNodeShown(row->FindWnd("line_bg_2"), !enable);
    // The background is already updated at this point, even for a selected row; what is spared is
    // its button and its mark. Disabling does not come through here, so it deselects selected rows
    // as well.
    if (enable && !all && button != nullptr && button->GetSelState()) continue;
    SetButtonEnabled(button, enable);
    if (button != nullptr) button->setSelState(false);
    SetNodeShown(row->FindWnd("pic_sel"), false);
  }
}

// Changes the background of unselected rows alone. The buttons keep their enabled state, so this
// does not by itself stop a touch.
void CSmGemSelDlg::SetFreeRowsBg(bool show) {
  for (unsigned i = 0; i < m_ShowGems.size(); ++i) {
    CSmUIXMLBase* row = RowWindow(i);
    gx::GxMenuItem* button = row != nullptr ? row->GetMenuItem("bt_click") : nullptr;
    if (button != nullptr && !button->GetSelState()) SetNodeShown(row->FindWnd("line_bg_2"), show);
  }
}

unsigned long long CSmGemSelDlg::GemIDOfRow(CSmUIXMLBase* row) const {
  auto* cell = dynamic_cast<gx::extension::GxTableViewCell*>(row->getParent());
  // The index is checked because a cell may still carry a number from a longer list.
  if (cell == nullptr || cell->getIdx() >= m_ShowGems.size()) return kNoGem;
  return m_ShowGems[cell->getIdx()].m_ItemID;
}

void CSmGemSelDlg::MarkRow(CSmUIXMLBase* row, bool on) {
  SetNodeShown(row->FindWnd("pic_sel"), on);
  const unsigned long long id = GemIDOfRow(row);
  // The lookup keeps the ids unique: marking a row twice adds its id once, and unmarking one that
  // is absent changes nothing.
  auto at = std::find(m_SelectedIDs.begin(), m_SelectedIDs.end(), id);
  if (on && at == m_SelectedIDs.end()) m_SelectedIDs.push_back(id);
  if (!on && at != m_SelectedIDs.end()) m_SelectedIDs.erase(at);
}

bool CSmGemSelDlg::IsRowSelected(unsigned long long id) const {
  return std::find(m_SelectedIDs.begin(), m_SelectedIDs.end(), id) != m_SelectedIDs.end();
}

// Rows are reused for other gems, so the carving picture and the picked mark are set both ways
// here; otherwise they would stay from the gem shown before.
void CSmGemSelDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr || index >= m_ShowGems.size()) return;
  const SGLItemInfo& gem = m_ShowGems[index];
  if (CSmLabel* name = row->GetLabel("lab_ShenQing_name")) {
    SetTTFLabelText(name, "%s+%u", gem.m_strName.c_str(), gem.m_FiveValues[1]);
  }
  if (gx::GxNode* icon = row->FindWnd("pic_gemicon")) SetItemIcon(static_cast<int>(gem.m_Icon), icon, 0, false, true);
  if (gx::GxNode* carved = row->FindWnd("pic_gemicon1")) {
    auto image = m_CarveImages.find(gem.m_CarveElement);
    // An element without a picture, such as 6, hides the window just as 0 does.
    const bool shown = gem.m_CarveElement != 0 && image != m_CarveImages.end();
    if (shown) SetNodeGUIImage(carved, image->second, 0, kCarveImageMargin);
    carved->setVisible(shown);
  }
  SetNodeShown(row->FindWnd("pic_sel"), IsRowSelected(gem.m_ItemID));
}

// Disables the button of the active filter and enables the other three: with filter 2, bt_fang is
// the one that cannot be pressed.
void CSmGemSelDlg::FilterButtons(uint8_t filter) {
  SetButtonEnabled(m_pBtAll, filter != 0);
  SetButtonEnabled(m_pBtGong, filter != 1);
  SetButtonEnabled(m_pBtFang, filter != 2);
  SetButtonEnabled(m_pBtXue, filter != 3);
}

// The filter is stored before the refresh that reads it, and the rows are reset once the new list
// is in place. The composition slots are emptied last, to match a list that has its full pick
// count again.
void CSmGemSelDlg::ChooseFilter(uint8_t filter) {
  FilterButtons(filter);
  m_Filter = filter;
  RefreshGemList();
  ResetRows();
  if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) frame->ClearGemComposeSlots();
}

void CSmGemSelDlg::OnAllClicked() { ChooseFilter(0); }
void CSmGemSelDlg::OnAttackClicked() { ChooseFilter(1); }
void CSmGemSelDlg::OnDefenceClicked() { ChooseFilter(2); }
void CSmGemSelDlg::OnLifeClicked() { ChooseFilter(3); }
