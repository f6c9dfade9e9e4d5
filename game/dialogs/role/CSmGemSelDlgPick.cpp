// The gem list's row touch: the checks of the owner's mode, a pick or an
// un-pick, and the report to the strengthening frame.
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmGemSelDlg.h"
#include "game/dialogs/role/CSmUIEquipAdornDlg.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// Returns the first layout window among the cell's children, or null for no cell, as well as for
// one without children or without such a window.
CSmUIXMLBase* GemRowOfCell(gx::extension::GxTableViewCell* cell) {
  if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
  for (gx::GxObject* child : *cell->getChildren()) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
  }
  return nullptr;
}

}  // namespace

// Applies to inlaying alone; the other modes pass straight through. The equipment is checked
// before its free holes, and a missing frame or inlay page counts as no equipment chosen. A
// message has been shown whenever this returns true.
bool CSmGemSelDlg::RefusesPick() {
  if (m_Mode != kInlayMode) return false;
  CSmUIEquipStrongDlg* frame = GetEquipStrongDlg();
  CSmUIEquipAdornDlg* inlay = frame != nullptr ? frame->GetEquipAdornDlg() : nullptr;
  if (inlay == nullptr || !inlay->IsHaveAdornEquip()) {
    ShowMsgBox(UTF8ToGB18030("请先选择装备，再进行操作！"));
    return true;
  }
  if (inlay->GetFreeHoleCount() <= 0) {
    ShowMsgBox(UTF8ToGB18030("该装备已经镶嵌满宝石了，不能继续镶嵌了！"));
    return true;
  }
  return false;
}

void CSmGemSelDlg::OnRowClicked(gx::GxObject* sender) {
  // Climbs from the button to the nearest enclosing cell. The null table does no harm, as
  // tableCellTouched ignores that argument.
  for (auto* node = dynamic_cast<gx::GxNode*>(sender); node != nullptr; node = node->getParent()) {
    if (auto* cell = dynamic_cast<gx::extension::GxTableViewCell*>(node)) {
      tableCellTouched(nullptr, cell);
      return;
    }
  }
}

// Toggles the touched gem: one already among the picks is unpicked, any other is picked. The
// checks come first, so a refused touch leaves m_CurGemID and the counters as they were.
void CSmGemSelDlg::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  if (!isVisible()) return;
  CSmUIXMLBase* row = GemRowOfCell(cell);
  if (row == nullptr) return;
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  // Must be read before m_CurGemID moves on to the touched gem, because composition compares the
  // two.
  const SGLItemInfo* prev = role != nullptr ? role->GetItemByID_ItemPanel(m_CurGemID) : nullptr;
  if (RefusesPick()) return;
  gx::GxMenuItem* button = row->GetMenuItem("bt_click");
  if (button == nullptr || !button->isEnabled()) return;
  const unsigned index = cell->getIdx();
  if (index >= m_ShowGems.size()) return;
  // A copy, so the gem stays valid even if a call below refills m_ShowGems.
  const SGLItemInfo gem = m_ShowGems[index];
  if (m_Mode == kComposeMode && prev != nullptr && prev->m_ExcelID != gem.m_ExcelID) {
    ShowMsgBox(UTF8ToGB18030("宝石合成必须选择相同类型相同等级的宝石！"));
    return;
  }
  // Set before the pick or unpick, since both report m_CurGemID to the frame.
  m_CurGemID = gem.m_ItemID;
  if (IsRowSelected(gem.m_ItemID)) {
    Unpick(row);
  } else {
    Pick(row, gem);
  }
  // With a pick count of 3, three left means nothing is picked, so the next gem may be of any
  // type.
  if (m_LeftPick == 3) m_CurGemID = kNoGem;
  if (m_LeftPick == 0) SetFreeRowsBg(false);
}

// Outside composition the reset restores the full count first, so with a count of 1 each
// successful pick goes from 1 to 0. In composition picks add up: a count of 3 runs 3, 2, 1, 0 and
// a fourth gem gets the message.
void CSmGemSelDlg::Pick(CSmUIXMLBase* row, const SGLItemInfo& gem) {
  // The new pick replaces the one shown; the earlier id stays among the picks.
  if (m_Mode != kComposeMode) ResetRows();
  if (m_Mode == kComposeMode && m_LeftPick < 1) {
    ShowMsgBox(UTF8ToGB18030("宝石选择已达最大选择数量！"));
    return;
  }
  CSmUIEquipStrongDlg* frame = GetEquipStrongDlg();
  // Asked before the row is marked and the count lowered, so a refusal needs neither undone.
  if (frame != nullptr && !frame->CanSelectGem(m_CurGemID, m_Mode)) return;
  MarkRow(row, true);
  if (gx::GxMenuItem* button = row->GetMenuItem("bt_click")) button->setSelState(true);
  --m_LeftPick;
  if (frame != nullptr) frame->OnGemSelected(m_CurGemID, m_Mode);
}

void CSmGemSelDlg::Unpick(CSmUIXMLBase* row) {
  ++m_LeftPick;
  if (gx::GxMenuItem* button = row->GetMenuItem("bt_click")) button->setSelState(false);
  MarkRow(row, false);
  SetFreeRowsBg(true);
  // The frame is told while m_CurGemID still names the gem; the id is dropped afterwards, once no
  // picks are left.
  if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) frame->OnGemUnselected(m_CurGemID, m_Mode);
  if (m_LeftPick == m_MaxPick) m_CurGemID = kNoGem;
}
