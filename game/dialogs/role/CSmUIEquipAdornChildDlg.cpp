/*
 * Lists the pieces of equipment that the inlay or the composition page can take, and passes the
 * chosen one to that page. SetDlgType says which page is asking and must come before ShowDlg,
 * which places the dialog and rebuilds m_ItemList from the role window. Rows are filled and clicks
 * resolved by index into that list. A choice goes through HandOver, which gives it to the page and
 * hides the dialog.
 */
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"

#include <cstdint>

#include "game/dialogs/role/CSmUIEquipAdornDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {


// Both values count: 1 with a byte of 0 is unidentified, while 1 with a byte of 5, or 0 with any
// byte, is not.
bool IsUnidentified(const SGLItemInfo& item) { return item.m_Identified != 0 && item.m_IdentifyByte == 0; }

}  // namespace

CSmUIEquipAdornChildDlg::CSmUIEquipAdornChildDlg() { SetTouchEnable(true); }

CSmUIEquipAdornChildDlg::~CSmUIEquipAdornChildDlg() = default;

bool CSmUIEquipAdornChildDlg::BuildDlg() {
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_Equipadorn_child.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_DlgType = kInlayType;
  RegisterCallFuncWithSender("bt_click", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEquipAdornChildDlg::OnTipClicked));
  RegisterCallFuncWithSender("bt_equipstate", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEquipAdornChildDlg::OnEquipChosen));
  m_pRefItem = nullptr;
  return true;
}

// Keeps the pointer and not a copy, so the reference item must stay alive until it is replaced;
// RefreshList reads it in composition. Null drops the comparison of slot, profession and level.
void CSmUIEquipAdornChildDlg::SetDlgType(uint8_t type, const SGLItemInfo* refItem) {
  m_DlgType = type;
  m_pRefItem = refItem;
}

void CSmUIEquipAdornChildDlg::ShowDlg(bool show) {
  setVisible(show);
  // Hiding stops here: the list keeps its contents and no sound is played.
  if (!show) return;
  float x = 0;
  float y = 0;
  if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) frame->GetChildDlgPos(x, y);
  // Both coordinates stay 0 without a frame. For the inlay page the dialog moves left by
  // kInlayShiftX.
  setPosition(m_DlgType == kInlayType ? x - kInlayShiftX : x, y);
  RefreshList();
  PlayUISound(kShowSound);
}

bool CSmUIEquipAdornChildDlg::HoldsGem(const SGLItemInfo& item) {
  for (const SGLEquipGemInfo& gem : item.m_Gems) {
    // An id of 0xFFFFFFFF marks an empty place; any other value, 0 included, counts as a gem.
    if (gem.m_GemID != 0xFFFFFFFF) return true;
  }
  return false;
}

// A piece with a gem in it is refused even without a reference item. With one, slot and profession
// must match and the needed level may not exceed the shown level: at level 30 a piece needing 30
// passes and one needing 31 does not.
bool CSmUIEquipAdornChildDlg::IsComposeCandidate(const SGLItemInfo& item, const SGLItemInfo* ref, int shownLevel) {
  if (item.m_Kind != 1 || IsUnidentified(item) || HoldsGem(item)) return false;
  return ref == nullptr ||
         (item.m_EquipSlot == ref->m_EquipSlot && item.m_Profession == ref->m_Profession && item.m_NeedLevel <= shownLevel);
}

// Unlike composition, this accepts pieces that already hold gems, and it compares them with no
// reference.
bool CSmUIEquipAdornChildDlg::IsInlayCandidate(const SGLItemInfo& item) {
  return item.m_Kind == 1 && !IsUnidentified(item);
}

bool CSmUIEquipAdornChildDlg::IsListed(const SGLItemInfo& bagItem, int shownLevel) const {
  if (m_DlgType == kComposeType) return IsComposeCandidate(bagItem, m_pRefItem, shownLevel);
  return IsInlayCandidate(bagItem);
}

// The list is cleared first, so without a role window the table is refreshed to no rows.
void CSmUIEquipAdornChildDlg::RefreshList() {
  m_ItemList.clear();
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) {
    const std::vector<SGLItemInfo> bag = role->GetItemPanel_ItemList();
    const std::vector<SGLItemInfo> worn = role->GetEquipPanel_ItemList();
    // Worn pieces come first and are taken without the IsListed check, which is applied to the bag
    // alone. Composition leaves them out.
    if (m_DlgType != kComposeType) m_ItemList = worn;
    const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
    // Without player data the level is 0, so a composition with a reference item then lists just
    // the pieces that need no level.
    const int shownLevel = player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 0;
    for (const SGLItemInfo& item : bag) {
      if (IsListed(item, shownLevel)) m_ItemList.push_back(item);
    }
  }
  CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list");
  if (list == nullptr) return;
  // The table gets the size of m_ItemList because row numbers index into it.
  list->RefreshTableView(static_cast<int>(m_ItemList.size()), true, true);
  if (CSmTableView* table = list->GetTableView()) table->PlayCellsMoveInAction(kCellsMoveSeconds, kCellsDelayStep);
}

void CSmUIEquipAdornChildDlg::FillRow(CSmUIXMLBase* row, const SGLItemInfo& item) {
  if (CSmLabel* name = row->GetLabel("lab_ShenQing_name")) SetTTFLabelText(name, "%s ", item.m_strName.c_str());
  if (gx::GxMenuItem* frame = row->GetMenuItem("bt_Equip")) {
    frame->setEnabled(false);
    // The icon is looked up beneath the frame button, not in the row as the other windows are.
    if (gx::GxNode* icon = getChildByName(frame, "pic_gemicon")) SetItemIcon(static_cast<int>(item.m_Icon), icon, 0, false, true);
  }
  // Set both ways, so a reused row does not keep the worn mark of the item before it.
  if (gx::GxNode* worn = row->FindWnd("pic_equipstate")) worn->setVisible(item.m_Panel == kItemPanel_Equip);
}

// An index past the list disables the frame button and leaves the rest of the row as it was.
void CSmUIEquipAdornChildDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  if (gx::GxMenuItem* frame = row->GetMenuItem("bt_Equip")) frame->setEnabled(false);
  if (index < m_ItemList.size()) FillRow(row, m_ItemList[index]);
}

void CSmUIEquipAdornChildDlg::OnTipClicked(gx::GxObject* sender) {
  // Starts negative so that a sender for which no index is found is turned away below.
  int index = -1;
  gx::GxNode* cell = ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  if (index < 0 || ListRowWindowOf(cell) == nullptr || static_cast<size_t>(index) >= m_ItemList.size()) return;
  if (CSmUIBase* ui = GetUI()) {
    ui->m_ItemTips.ShowItemTipAt(m_ItemList[static_cast<size_t>(index)], true, dynamic_cast<gx::GxNode*>(sender));
  }
}

void CSmUIEquipAdornChildDlg::OnEquipChosen(gx::GxObject* sender) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipTip.setVisible(false);
  int index = -1;
  gx::GxNode* cell = ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  if (index < 0) return;
  CSmUIXMLBase* row = ListRowWindowOf(cell);
  // A row that no longer matches an item hands over null, which clears the page's choice and
  // closes the dialog; a click with no index at all is ignored above.
  if (row == nullptr || static_cast<size_t>(index) >= m_ItemList.size()) {
    HandOver(nullptr);
    return;
  }
  // A copy: the next showing empties the list the page would point into.
  const SGLItemInfo chosen = m_ItemList[static_cast<size_t>(index)];
  FillRow(row, chosen);
  // The pointer is good for the length of this call, as the copy ends with the function.
  HandOver(&chosen);
}

void CSmUIEquipAdornChildDlg::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  // Touches on a row are left to its own buttons; what follows handles a touch that hit no cell.
  if (cell != nullptr) return;
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipTip.setVisible(false);
  // A touch beside every row empties the inlay page, whichever page asked.
  if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) frame->GetEquipAdornDlg()->SetEquip(nullptr);
  ShowDlg(false);
}

// The item may be null, which is passed on as it is. The dialog closes even when there is no frame
// to take the item.
void CSmUIEquipAdornChildDlg::HandOver(const SGLItemInfo* item) {
  if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) {
    if (m_DlgType == kInlayType) {
      frame->GetEquipAdornDlg()->SetEquip(item);
    } else {
      frame->GetEquipComposeDlg()->SetNewItem(item);
    }
  }
  ShowDlg(false);
}
