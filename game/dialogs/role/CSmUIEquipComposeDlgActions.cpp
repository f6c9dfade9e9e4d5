/*
 * Handles the presses and server answers of a page that merges a second item into a worn one. A
 * press on the new slot opens the chooser once the bag holds a candidate; an item handed to
 * SetNewItem yields the preview; OnInheritClicked sends the two ids, and OnComposeEquipRt takes in
 * the result. m_EquipInfo and m_PreviewInfo carry the state between these steps, and kNoItemID in
 * either one means that it holds no item.
 */
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kComposeSoundSlot = 3;  // 90

}  // namespace

bool CSmUIEquipComposeDlg::HasCandidate() const {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return false;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player data the level counts as 0 and the candidate test still runs.
  const int shownLevel = player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 0;
  for (const SGLItemInfo& item : role->GetItemPanel_ItemList()) {
    if (CSmUIEquipAdornChildDlg::IsComposeCandidate(item, &m_EquipInfo, shownLevel)) return true;
  }
  return false;
}

void CSmUIEquipComposeDlg::OnNewSlotClicked() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr || role->GetEquipPanel_ItemList().empty()) {
    ShowMsgBox(UTF8ToGB18030("没有可以继承的装备，不能选择装备！"));
    return;
  }
  if (!HasCandidate()) {
    ShowMsgBox(UTF8ToGB18030("没有可以被继承的装备，不能选择装备！"));
    return;
  }
  if (m_pChooser == nullptr) return;
  m_pChooser->SetDlgType(CSmUIEquipAdornChildDlg::kComposeType, &m_EquipInfo);
  m_pChooser->ShowDlg(true);
}

void CSmUIEquipComposeDlg::ShowHint() {
  if (m_pNewSlot != nullptr) SetNodeEffect(m_pNewSlot, kHintEffect, kHintZOrder, 0, kHintTag, 0);
}

void CSmUIEquipComposeDlg::SetNewItem(const SGLItemInfo* item) {
  // With no worn item there is nothing to preview against, so the argument is ignored and only the
  // hint shows.
  if (m_EquipInfo.m_ItemID == kNoItemID) {
    ShowHint();
    return;
  }
  if (item == nullptr) {
    for (gx::GxMenuItem* slot : {m_pNewSlot, m_pPreviewSlot}) {
      if (slot != nullptr) SetItemIconInfo(slot, nullptr, 0);
    }
    ShowHint();
    // Forgetting the worn id means that later calls end in the first branch until a worn item is
    // set again.
    m_EquipInfo.m_ItemID = kNoItemID;
    return;
  }
  if (m_pNewSlot != nullptr) {
    // Same node and tag as in ShowHint, with -1 in place of the effect number, so the call
    // concerns the hint alone.
    SetNodeEffect(m_pNewSlot, -1, kHintZOrder, 0, kHintTag, 0);
    SetItemIconInfo(m_pNewSlot, item, 0);
  }
  m_PreviewInfo = PreviewOf(m_EquipInfo, *item);
  if (m_pPreviewSlot != nullptr) SetItemIconInfo(m_pPreviewSlot, &m_PreviewInfo, 0);
}

void CSmUIEquipComposeDlg::OnInheritClicked() {
  if (m_PreviewInfo.m_ItemID == kNoItemID) {
    ShowMsgBox(UTF8ToGB18030("请先选择要继承的装备再进行继承！"));
    return;
  }
  // SetNewItem with null clears the worn id but leaves m_PreviewInfo, so a preview id alone does
  // not prove that there are two items to send.
  if (m_EquipInfo.m_ItemID == kNoItemID) return;
  S_C_GS_EquipCompose request;
  request.m_ItemID1 = m_EquipInfo.m_ItemID;
  request.m_ItemID2 = m_PreviewInfo.m_ItemID;
  SendMsgClientToGameServer(NMSG_C_GS_EquipCompose, request, false);
  // The better-equipment tips stay off from here on, whatever the answer.
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipGetTipsDlg.SetShowDlgState(0);
}

void CSmUIEquipComposeDlg::ShowTip(const SGLItemInfo& item, gx::GxNode* opener) {
  if (item.m_ItemID == kNoItemID) return;
  if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.ShowItemTipAt(item, true, opener);
}

void CSmUIEquipComposeDlg::OnWornSlotClicked() { ShowTip(m_EquipInfo, m_pWornSlot); }

void CSmUIEquipComposeDlg::OnPreviewSlotClicked() { ShowTip(m_PreviewInfo, m_pPreviewSlot); }

void CSmUIEquipComposeDlg::OnComposeEquipRt(const S_GS_C_ComposeEquipRt& reply) {
  // The worn item is given up whatever the answer holds; the result is
  // looked for among the hero's equipment (line-up place 0), where the
  // server's item update has put it.
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return;
  role->DelItem_EquipPanel(m_EquipInfo.m_ItemID);
  SGLItemInfo* record = role->GetItemByID_EquipPanel(reply.m_Item.m_ItemID, 0);
  // Without a matching record the worn item is still gone, but the page, effect and sound are left
  // alone.
  if (record == nullptr) return;
  *record = reply.m_Item;
  // The assignment has just overwritten panel and position with the reply's values, so both are
  // set after it: a record with m_EquipSlot 2 ends at m_Pos 2.
  record->m_Panel = kItemPanel_Equip;
  record->m_Pos = record->m_EquipSlot;
  SetItem(record, 0);
  if (CSmScene* scene = GetScene()) scene->PlayScreenEffect(kDoneEffect);
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kComposeSoundSlot]);
}

void CSmUIEquipComposeDlg::OnAskItemListRt(const SGS2CAskItemListRt& reply) {
  // The index comes from the reply, so a list numbered kRoleCount or higher is dropped before it
  // can write past the array.
  if (reply.m_ListIndex < kRoleCount) m_ItemLists[reply.m_ListIndex] = reply.m_Items;
}
