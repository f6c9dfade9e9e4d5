/*
 * Equips a bag item by sending one request and then changing the role window's lists without
 * waiting for an answer. An empty slot needs a plain move, an occupied one a swap in which the
 * worn item takes over the bag position.
 */
#include "game/dialogs/role/EquipFromBag.h"

#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/state/ItemCenter.h"

void EquipFromBag(CSmUIRoleWnd& role, SGLItemInfo& item) {
  // Both positions are saved first, because the item's own fields are overwritten below. In a swap
  // from bag position 12 to slot 3, the worn item ends at 12 and the new one at 3.
  const uint16_t bagPos = item.m_Pos;
  const uint16_t slot = item.m_EquipSlot;
  const SGLItemInfo* worn = role.GetItemByPos_EquipPanel(slot);
  if (worn == nullptr) {
    SCC2GS_Item_MovePos request;
    request.m_Info = {item.m_ItemID, kItemPanel_Bag, bagPos, kItemPanel_Equip, slot, role.GetRoleGridIndex()};
    SendMsgClientToGameServer(NMSG_C_GS_Item_MovePos, request, false);
    item.m_Panel = kItemPanel_Equip;
    item.m_Pos = slot;
    role.DelItem_ItemPanel(item.m_ItemID);
    role.AddItem_EquipPanel(item);
  } else {
    // Copied because the entry worn points to is removed from the equipment list before the item
    // is added to the bag.
    SGLItemInfo taken = *worn;
    SCC2GS_Item_ChangePos request;
    request.m_Info = {item.m_ItemID, taken.m_ItemID, kItemPanel_Bag, bagPos,
                      kItemPanel_Equip, slot, role.GetRoleGridIndex()};
    SendMsgClientToGameServer(NMSG_C_GS_Item_ChangePos, request, false);
    taken.m_Panel = kItemPanel_Bag;
    taken.m_Pos = bagPos;
    item.m_Panel = kItemPanel_Equip;
    item.m_Pos = slot;
    // Both items leave their old lists before either is added, so no position is held by two items
    // at once.
    role.DelItem_EquipPanel(taken.m_ItemID);
    role.DelItem_ItemPanel(item.m_ItemID);
    role.AddItem_ItemPanel(taken);
    role.AddItem_EquipPanel(item);
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetMenuBadge(role.GetBuddyNumWhoNeedRefine());
}
