// The fate dialog's drags: a soul taken from a bag cell or an open slot and
// dropped on another cell is moved there or swapped with the soul there,
// sent to the game server and applied to the local lists at once; a drop on
// its own cell is a tap that shows the soul's tip.
#include <algorithm>

#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/SoulBagPage.h"
#include "game/dialogs/heroes/SoulDragIcon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/SoulIcon.h"
#include "gx/input/GxTouch.h"

namespace {

// Carries a soul from one cell to another. OnBeginDrag lifts the soul of the touched cell into the
// drag icon, and gxTouchEnded passes the release to OnEndDrag, which runs HitTestCell on both ends
// and picks a tip, a Move, a Swap or nothing. Move and Swap first ask RefuseForSlot when a soul
// goes into a slot, then send the request, then edit the local lists without waiting for an
// answer. An SCell points straight into those lists, so its soul has to be copied before they are
// edited.
const SGLItemInfo* FindAt(const std::vector<SGLItemInfo>& list, uint16_t pos) {
  auto it = std::find_if(list.begin(), list.end(), [pos](const SGLItemInfo& soul) { return soul.m_Pos == pos; });
  return it != list.end() ? &*it : nullptr;
}

}  // namespace

// Panel 0 is the answer for a node that is no cell and for a hidden slot. A visible slot without a
// valid role keeps panel 22 with no soul, and OnEndDrag turns it down.
CSmUIMingGeDlg::SCell CSmUIMingGeDlg::HitTestCell(gx::GxNode* node) const {
  SCell cell;
  if (node == nullptr) return cell;
  for (int i = 0; i < kBagCells; ++i) {
    if (m_pBagCells[i] != node) continue;
    cell.m_Panel = kBagPanel;
    cell.m_Pos = SoulBagPos(i);
    cell.m_pSoul = FindBagSoulAt(cell.m_Pos);
    return cell;
  }
  for (int i = 0; i < kSlots; ++i) {
    if (m_pSlots[i] != node || !node->isVisible()) continue;
    cell.m_Panel = kWornPanel;
    cell.m_Pos = static_cast<uint16_t>(i);
    const int place = GetRolePlace();
    const std::vector<SGLItemInfo>* worn = place >= 0 ? WornSouls(place) : nullptr;
    if (worn != nullptr) cell.m_pSoul = FindAt(*worn, cell.m_Pos);
    return cell;
  }
  return cell;
}

int CSmUIMingGeDlg::CheckSameAttr(const SGLItemInfo* soul, int place, int slot) {
  if (soul == nullptr) return 2;
  const std::vector<SGLItemInfo>* list =
      place >= 0 && place < SGodLineupSInfo::kSlotCount ? WornSouls(place) : nullptr;
  if (list == nullptr) return 0;
  for (const SGLItemInfo& worn : *list) {
    // The soul's own entry and the one in the target slot do not count, as both give up their old
    // position. With a soul of attribute 5 in slot 2, another of attribute 5 is refused for slot 4
    // but may replace it in slot 2.
    if (worn.m_EffectAttr == soul->m_EffectAttr && worn.m_ItemID != soul->m_ItemID && worn.m_Pos != slot) return 1;
  }
  return 0;
}

// The server is told this grid index, which moves with the companion when places are swapped,
// instead of the place number.
uint8_t CSmUIMingGeDlg::GridIndex() const {
  const CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo().GetPosValue(m_nPlace) : SGodLineupSInfo::kNone;
}

void CSmUIMingGeDlg::OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) {
  if (m_DragIcon.IsShown()) return;
  const SCell cell = HitTestCell(node);
  if (cell.m_pSoul == nullptr) return;
  // The soul picture is the cell's child with this tag; without one, ShowDragIcon gets a null and
  // ends the drag icon instead.
  ShowDragIcon(node, node->getChildByTag(kSoulEffectTag), cell.m_pSoul);
  m_DragIcon.Move(touch);
}

void CSmUIMingGeDlg::ShowDragIcon(gx::GxNode* cell, gx::GxNode* icon, const SGLItemInfo* soul) {
  if (cell != nullptr && icon != nullptr && soul != nullptr) {
    m_DragIcon.Begin(GetRootWnd(), cell, icon, *soul);
  } else {
    m_DragIcon.End();
  }
}

void CSmUIMingGeDlg::OnMoveDrag(gx::GxNode*, gx::GxTouch* touch) { m_DragIcon.Move(touch); }

void CSmUIMingGeDlg::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent*) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
  if (m_pDragNode == nullptr) return;
  gx::GxNode* node = m_pDragNode;
  // Cleared before OnEndDrag runs, so that one drag is ended once.
  m_pDragNode = nullptr;
  OnEndDrag(node, touch);
}

bool CSmUIMingGeDlg::RefuseForSlot(const SGLItemInfo& soul, uint16_t slot) const {
  const int same = CheckSameAttr(&soul, GetRolePlace(), slot);
  if (same == 1) ShowMsgBox(UTF8ToGB18030("操作失败！同一阵位相同属性魂魄只能装备一个"));
  // Only 0 lets the soul through. The 2 for a null soul cannot come up here, which is why it has
  // no message.
  if (same != 0) return true;
  if (soul.m_Quality == CSmUIMingGeTip::kCrystalQuality) {
    ShowMsgBox(UTF8ToGB18030("魂魄结晶不可进行装备"));
    return true;
  }
  return false;
}

void CSmUIMingGeDlg::OnEndDrag(gx::GxNode* dragged, gx::GxTouch* touch) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
  gx::GxNode* under = GetDragNodeAt(touch->getLocation());
  const SCell source = HitTestCell(dragged);
  if (under == dragged && source.m_pSoul != nullptr) {
    const SGLItemInfo soul = *source.m_pSoul;
    ShowDragIcon(nullptr, nullptr, nullptr);
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UIMingGeTip.ShowMingGeTipAt(soul, source.m_Panel == kBagPanel ? m_BagTipPos : m_WornTipPos);
    }
    return;
  }
  const SCell target = HitTestCell(under);
  // A drop past the bag's capacity, or on a cell of no role, goes nowhere.
  const auto usable = [this](const SCell& cell) {
    // With a bag size of 12, position 11 can take a soul and position 12 cannot.
    if (cell.m_Panel == kBagPanel) return cell.m_Pos < g_GameData.m_MingGeData.m_BagSize;
    return cell.m_Panel == kWornPanel && GetRolePlace() >= 0;
  };
  if (under != nullptr && under != dragged && source.m_pSoul != nullptr && usable(target) && usable(source)) {
    if (target.m_pSoul != nullptr) {
      Swap(source, target);
    } else {
      Move(source, target);
    }
  }
  // Covers the drops that went nowhere or were refused; after a Swap or Move that went through,
  // the icon is already gone.
  ShowDragIcon(nullptr, nullptr, nullptr);
}

void CSmUIMingGeDlg::Swap(const SCell& source, const SCell& target) {
  if (target.m_Panel == kWornPanel && RefuseForSlot(*source.m_pSoul, target.m_Pos)) return;
  // The target's soul goes the other way, so when the drag starts at a slot it has to pass the
  // same test there. Both tests run before anything is sent.
  if (source.m_Panel == kWornPanel && RefuseForSlot(*target.m_pSoul, source.m_Pos)) return;
  SCC2GS_Item_ChangePos request;
  SItemChangePosInfo& info = request.m_Info;
  info.m_ItemID1 = source.m_pSoul->m_ItemID;
  info.m_ItemID2 = target.m_pSoul->m_ItemID;
  info.m_Panel1 = source.m_Panel;
  info.m_Pos1 = source.m_Pos;
  info.m_Panel2 = target.m_Panel;
  info.m_Pos2 = target.m_Pos;
  info.m_RoleGridIndex = GridIndex();
  SendMsgClientToGameServer(NMSG_C_GS_Item_ChangePos, request, false);
  SGLItemInfo moved = *source.m_pSoul;
  moved.m_Panel = target.m_Panel;
  moved.m_Pos = target.m_Pos;
  SGLItemInfo back = *target.m_pSoul;
  back.m_Panel = source.m_Panel;
  back.m_Pos = source.m_Pos;
  // Both souls leave their lists before either is added, so the swap does not put two at one
  // position. From here on source.m_pSoul and target.m_pSoul may dangle; only the copies are used.
  DelMingGeItem(moved, source.m_Panel, m_nPlace);
  DelMingGeItem(back, target.m_Panel, m_nPlace);
  ShowDragIcon(nullptr, nullptr, nullptr);
  AddMingGeItem(moved, target.m_Panel, m_nPlace);
  AddMingGeItem(back, source.m_Panel, m_nPlace);
}

void CSmUIMingGeDlg::Move(const SCell& source, const SCell& target) {
  if (target.m_Panel == kWornPanel && RefuseForSlot(*source.m_pSoul, target.m_Pos)) return;
  SCC2GS_Item_MovePos request;
  SItemMovePosInfo& info = request.m_Info;
  info.m_ItemID = source.m_pSoul->m_ItemID;
  info.m_SrcPanel = source.m_Panel;
  info.m_SrcPos = source.m_Pos;
  info.m_DstPanel = target.m_Panel;
  info.m_DstPos = target.m_Pos;
  info.m_RoleGridIndex = GridIndex();
  SendMsgClientToGameServer(NMSG_C_GS_Item_MovePos, request, false);
  SGLItemInfo moved = *source.m_pSoul;
  moved.m_Panel = target.m_Panel;
  moved.m_Pos = target.m_Pos;
  ShowDragIcon(nullptr, nullptr, nullptr);
  DelMingGeItem(moved, source.m_Panel, m_nPlace);
  AddMingGeItem(moved, target.m_Panel, m_nPlace);
  CSmUIBase* ui = GetUI();
  // Only a soul landing in a slot moves the guide on; taking one off does not.
  if (target.m_Panel == kWornPanel && ui != nullptr && ui->m_UINewHand.GetCurNewHandType() == kGuideType) {
    ui->m_UINewHand.ShowNextPoint();
  }
}
