// The role window's bag page: the bag's cells page by page, the locks
// beyond its capacity, the better-than-worn marks, the taps that open an
// item's tip or act on it, and the bag accessors the tips and the
// equipment dialogs use.
#include <algorithm>
#include <string>

#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

// Pointers are looked up once and kept for every later draw. Missing parts do not fail the build:
// without the package window every grid stays null, and DrawItemCell then refuses the cell.
void CSmUIRoleWnd::BuildBagPage() {
  RegisterCallFuncRange("package_grid_", gx::gxSelector(&CSmUIRoleWnd::OnPackGridClicked), 0, kBagCells);
  RegisterCallFunc("packet_trim", gx::gxSelector(&CSmUIRoleWnd::OnPackTrimClicked));
  RegisterCallFunc("bt_package_last", gx::gxSelector(&CSmUIRoleWnd::OnPackLastClicked));
  RegisterCallFunc("bt_package_next", gx::gxSelector(&CSmUIRoleWnd::OnPackNextClicked));
  CSmUIXMLBase* package = GetWindow("wnd_package");
  m_pWndPackage = package;
  for (int cell = 0; cell < kBagCells; ++cell) {
    const std::string n = std::to_string(cell);
    gx::GxMenuItem* grid = package != nullptr ? package->GetMenuItem("package_grid_" + n) : nullptr;
    m_pPackGrid[cell] = grid;
    // The 0 belongs to the fixed part of the name and is not padding: cell 3 is package_MaxNum_03
    // and cell 12 is package_MaxNum_012.
    m_pPackCount[cell] = ChildNamed<CSmLabel>(grid, "package_MaxNum_0" + n);
    if (m_pPackCount[cell] != nullptr) m_pPackCount[cell]->SetShadow(true);
    m_pLockOpenLv[cell] = ChildNamed<gx::GxLabelBMFont>(grid, "lbl_lock_open_lv_" + n);
    m_pLockOpenVipLv[cell] = ChildNamed<gx::GxLabelBMFont>(grid, "lbl_lock_open_viplv_" + n);
    m_pLockTips[cell] = ChildNamed<gx::GxNode>(grid, "pic_lock_tips_" + n);
  }
}

// Any number may be passed, since the redraw brings it back into range before using it.
void CSmUIRoleWnd::SetItemPage(int page) {
  m_nItemPage = page;
  RefreshItemPanel();
}

void CSmUIRoleWnd::RefreshItemPanel() {
  if (m_nItemPage < 1) m_nItemPage = 1;
  // The largest bag any VIP level gives: 0 before the VIP table arrives.
  const int pages = std::max((g_GameData.m_HighestVipTypeValue - 1) / kBagCells + 1, 1);
  // The page count rounds up: a largest bag of 16 gives 15 / 16 + 1 = 1 page, 17 gives 2, and 0
  // gives 1 because -1 / 16 is 0.
  if (m_nItemPage > pages) m_nItemPage = pages;
  // Clearing comes first because the loop draws only occupied cells; without it, items of the
  // previous page would stay in the gaps.
  ClearItemCells();
  for (SGLItemInfo& item : GetItemPanel_ItemList()) {
    // Bag positions run on across pages: position 37 is on page 37 / 16 + 1 = 3, in cell 37 % 16 =
    // 5.
    if (!IsOnCurItemPage(item.m_Pos)) continue;
    const int cell = item.m_Pos % kBagCells;
    DrawItemCell(&item, cell, item.m_Quality);
    SetItemCellCount(static_cast<uint8_t>(cell), item.m_StackCount);
  }
  RefreshItemLocks();
}

// A change on another page draws nothing, as that page is drawn from the store when it is opened.
// A removed item is passed on as null with count 0, which empties the cell and hides its number.
void CSmUIRoleWnd::UpdateItemPanelCell(const SGLItemInfo& item, bool removed) {
  if (!IsOnCurItemPage(item.m_Pos)) return;
  const int cell = item.m_Pos % kBagCells;
  // The store's own record carries the mark; a copy is drawn when the store
  // does not hold the item (yet).
  SGLItemInfo* held = removed ? nullptr : GetItemByID_ItemPanel(item.m_ItemID);
  SGLItemInfo copy = item;
  DrawItemCell(removed ? nullptr : (held != nullptr ? held : &copy), cell, item.m_Quality);
  SetItemCellCount(static_cast<uint8_t>(cell), removed ? 0 : item.m_StackCount);
}

// Only the first worn item with the same slot and profession decides. If nothing matching is worn,
// the item gets no mark. The method only ever sets the mark and does not reset it.
void CSmUIRoleWnd::MarkIfBetter(SGLItemInfo& item) {
  if (item.m_Kind != kItemKind_Equip || !HasRole()) return;
  for (const SGLItemInfo& worn : GetItemCenter()->GetItemList(kOwnPanel, m_nAttrIndex)) {
    if (worn.m_EquipSlot != item.m_EquipSlot || worn.m_Profession != item.m_Profession) continue;
    // Only the first attribute the worn item has is compared, with one
    // growth less than its strengthen level (at level 0, one growth against).
    const long long levels = static_cast<long long>(worn.m_StrengthenLevel) - 1;
    for (int i = 0; i < kItemAttrSlots; ++i) {
      if (worn.m_AttrID[i] == kEmptyAttrID) continue;
      // Example: the worn item has value 130, growth 10 and strengthen level 3, so levels is 2 and
      // a bag item of 115 counts as 135 and is marked. At level 0 levels is -1, and the bag item
      // needs more than 140. The 64-bit arithmetic keeps level 0 from wrapping and the product
      // from overflowing.
      if (worn.m_AttrValue[i] < static_cast<long long>(item.m_AttrValue[i]) + levels * worn.m_AttrGrow[i]) {
        item.m_BetterThanEquipped = true;
      }
      return;
    }
    // Reached when every attribute of the worn item is empty: there is nothing to compare, and no
    // other worn item is tried.
    return;
  }
}

// While the shop is visible it hears of every cell drawn, including the empty draws from
// ClearItemCells. The quality goes to the shop only.
bool CSmUIRoleWnd::DrawItemCell(SGLItemInfo* item, int cell, uint8_t quality) {
  if (cell < 0 || cell >= kBagCells || m_pPackGrid[cell] == nullptr) return false;
  if (CSmUIBase* ui = GetUI(); ui != nullptr && ui->m_UINpcShop.isVisible()) {
    ui->m_UINpcShop.OnBagCellDrawn(item, cell, quality);
  }
  // The mark is written into the item before the icon is drawn from it, which is why the item is
  // not const.
  if (item != nullptr) MarkIfBetter(*item);
  SetItemIconInfo(m_pPackGrid[cell], item, 0);
  return true;
}

void CSmUIRoleWnd::SetItemCellCount(uint8_t cell, uint8_t count) {
  if (cell >= kBagCells || m_pPackCount[cell] == nullptr) return;
  CSmLabel* label = m_pPackCount[cell];
  // A single item shows no number, and 0 hides the label too, so callers can use 0 for an emptied
  // cell.
  label->setVisible(count >= 2);
  if (count >= 2) SetLabelText(label, "%d", count);
}

void CSmUIRoleWnd::ClearItemCells() {
  for (int cell = 0; cell < kBagCells; ++cell) {
    DrawItemCell(nullptr, cell, 0);
    // DrawItemCell leaves the count labels alone, so they are hidden separately.
    SetNodeShown(m_pPackCount[cell], false);
  }
}

// With a capacity of 20, page 2 covers positions 16 to 31, so cells 0 to 3 are open and cells 4 to
// 15 are locked.
void CSmUIRoleWnd::RefreshItemLocks() {
  const long long capacity = GetItemCenter()->GetMaxItemNum();
  for (int cell = 0; cell < kBagCells; ++cell) {
    const long long pos = static_cast<long long>(m_nItemPage - 1) * kBagCells + cell;
    const bool locked = pos >= capacity;
    SetNodeShown(m_pLockOpenLv[cell], locked);
    SetNodeShown(m_pLockOpenVipLv[cell], locked);
    SetNodeShown(m_pLockTips[cell], locked);
    if (!locked) continue;
    // The first VIP level whose bag reaches the cell, walking up from the
    // capacity; a cell no level opens keeps what the labels showed.
    long long previous = capacity;
    for (const auto& [vipLevel, detail] : g_GameData.m_sVipTypeInitInfo.m_Levels) {
      const long long size = static_cast<int32_t>(detail.m_SecondValue);
      // Each level opens the range from the size before it up to its own. With capacity 20 and
      // sizes 20, 32 and 48, position 25 fails the first level (25 is not below 20) and matches
      // the second (20 <= 25 < 32). A negative size matches nothing, and neither does the level
      // right after it.
      if (size >= 0 && previous >= 0 && previous <= pos && pos < size) {
        SetLabelBMFontText(m_pLockOpenLv[cell], "%d", static_cast<int32_t>(detail.m_ThirdValue));
        SetLabelBMFontText(m_pLockOpenVipLv[cell], "%u", vipLevel);
        break;
      }
      previous = size;
    }
  }
}

void CSmUIRoleWnd::HideItemTips() {
  if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.HideItemTips();
}

void CSmUIRoleWnd::ShowItemTipAt(const SGLItemInfo& item, gx::GxNode* opener) {
  if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.ShowItemTipAt(item, m_nCheckRoleInfo != 0, opener);
}

// A tap is a second one only on the same cell and less than 700 ms after the first. Taps at 0, 600
// and 900 ms are first, second and first again, because the second tap forgets the cell.
void CSmUIRoleWnd::OnPackGridClicked(gx::GxObject* sender) {
  auto* cellNode = dynamic_cast<gx::GxNode*>(sender);
  if (cellNode == nullptr) return;
  const int cell = GetNameIndex(cellNode);
  gx::GxTimeValue now;
  gx::GxTime::getTimeOfDay(&now, nullptr);
  const bool secondTap =
      cellNode == m_pPackTapNode && gx::GxTime::elapsedMilliseconds(&m_tPackTapTime, &now) < kDoubleTapMs;
  // Runs before the item is looked up, so a tap on an empty cell also closes the open tip.
  HideItemTips();
  const SGLItemInfo* found = GetItemCenter()->GetItemByPos(cell, m_nItemPage, kItemPanel_Bag, 0);
  if (secondTap) {
    m_pPackTapNode = nullptr;
    // Only the own bag acts: the inspect window shows another player's roles.
    if (found == nullptr || m_nCheckRoleInfo != 0) return;
    // The action may change the list the item lies in.
    const SGLItemInfo item = *found;
    if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.ActOnBagItem(item);
    HideItemTips();
    return;
  }
  // An empty cell is remembered as well; a quick second tap there finds no item and just ends the
  // pair.
  m_pPackTapNode = cellNode;
  m_tPackTapTime = now;
  if (found != nullptr) ShowItemTipAt(*found, cellNode);
}

// Only sends the request; the bag and its cells are not changed here.
void CSmUIRoleWnd::OnPackTrimClicked() {
  SCC2GS_Item_PanelSort request;
  request.m_Panel = kItemPanel_Bag;
  SendMsgClientToGameServer(NMSG_C_GS_Item_PanelSort, request, false);
}

void CSmUIRoleWnd::OnPackLastClicked() {
  // On page 1 this asks for page 0, which the redraw turns back into 1.
  if (m_nItemPage > 0) SetItemPage(m_nItemPage - 1);
}

// Past the end the redraw clamps: with 3 pages, asking for page 4 shows page 3 again.
void CSmUIRoleWnd::OnPackNextClicked() { SetItemPage(m_nItemPage + 1); }

std::vector<SGLItemInfo>& CSmUIRoleWnd::GetItemPanel_ItemList() {
  return GetItemCenter()->GetItemList(kItemPanel_Bag, 0);
}

SGLItemInfo* CSmUIRoleWnd::GetItemByID_ItemPanel(unsigned long long itemID) {
  return GetItemCenter()->FindItem(itemID, kItemPanel_Bag, 0);
}

// The cell counts within the page shown, so the same number means another item after a page
// change.
SGLItemInfo* CSmUIRoleWnd::GetItemByPos_ItemPanel(uint16_t cell) {
  return GetItemCenter()->GetItemByPos(cell, m_nItemPage, kItemPanel_Bag, 0);
}

// Gives the number of free places, not a position; GetNullPos_ItemPanel gives the position.
uint16_t CSmUIRoleWnd::GetFreePos_ItemPanel() { return GetItemCenter()->GetFreeSlotNum(); }

uint16_t CSmUIRoleWnd::GetNullPos_ItemPanel() {
  const int pos = GetItemCenter()->GetFirstFreePos();
  // Positions that do not fit also become kNoBagPos, because the cast would turn 65536 into 0, a
  // valid position.
  return pos < 0 || pos >= kNoBagPos ? kNoBagPos : static_cast<uint16_t>(pos);
}

// Passes on the store's result and draws no cell itself.
bool CSmUIRoleWnd::AddItem_ItemPanel(const SGLItemInfo& item) { return GetItemCenter()->AddItem(item); }

bool CSmUIRoleWnd::DelItem_ItemPanel(unsigned long long itemID) { return GetItemCenter()->RemoveItem(itemID); }

int CSmUIRoleWnd::GetItemNumByExcelID(uint32_t excelID) { return GetItemCenter()->GetItemNumByExcelID(excelID); }

std::string CSmUIRoleWnd::GetConsumeStrByItemExcelID(uint32_t excelID, uint32_t amount) {
  return GetItemCenter()->GetItemTextByExcelID(excelID, static_cast<int>(amount));
}
