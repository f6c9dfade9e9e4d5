/*
 * Spends units of one stacked bag item by sending a use request per unit for the companion shown
 * in the role window. Both use handlers first look the stored id up in the bag again through
 * StackInBag and stop on -1; only then do they send.
 */
#include "game/dialogs/role/CSmUIMsgItemUse.h"

#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/protocol/ItemRecords.h"
#include "gx/platform/GxLog.h"

CSmUIMsgItemUse::CSmUIMsgItemUse() { SetTouchEnable(true); }

bool CSmUIMsgItemUse::BuildDlg() {
  if (!BuildByXml("ui_MsgItemUse.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIMsgItemUse::OnCloseClicked));
  RegisterCallFunc("bt_UseAll", gx::gxSelector(&CSmUIMsgItemUse::OnUseAllClicked));
  RegisterCallFunc("bt_UseOne", gx::gxSelector(&CSmUIMsgItemUse::OnUseOneClicked));
  return true;
}

int CSmUIMsgItemUse::StackInBag() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  const SGLItemInfo* item = role != nullptr ? role->GetItemByID_ItemPanel(m_ItemID) : nullptr;
  if (item == nullptr) {
    m_ItemID = kNoItem;
    setVisible(false);
    return -1;
  }
  return item->m_StackCount;
}

// Call this only after StackInBag has succeeded: it returns -1 when there is no role window, which
// is why role is not tested here.
void CSmUIMsgItemUse::SendUse(unsigned long long itemID) {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  CSmUIItemTip::SendUse(itemID, static_cast<uint32_t>(role->GetBuddyExcelID()));
}

void CSmUIMsgItemUse::OnUseAllClicked() {
  const int count = StackInBag();
  if (count < 0) return;
  // The count is read once before the loop, so a stack of 3 sends three requests with the same id.
  for (int i = 0; i < count; ++i) SendUse(m_ItemID);
  setVisible(false);
}

void CSmUIMsgItemUse::OnUseOneClicked() {
  const int count = StackInBag();
  if (count < 0) return;
  SendUse(m_ItemID);
  // count is the stack before this request: at 1 nothing is left and the box closes, at 2 it stays
  // for the last unit.
  if (count < 2) setVisible(false);
}
