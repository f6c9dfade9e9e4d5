// The equipment tip's actions (identify, equip, take off, discard, sell),
// the identification's answer and the dragging of its text window.
#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/EquipFromBag.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameStateHooks.h"
#include "game/state/ItemCenter.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"

namespace {

void UpdateMenuBadge(CSmUIRoleWnd& role) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetMenuBadge(role.GetBuddyNumWhoNeedRefine());
}

}  // namespace

void CSmUIEquipTip::OnEquipClicked() {
  if (!IsShownNode(GetMenuItem("bt_equip"))) {
    Hide();
    return;
  }
  if (IsUnidentified()) {
    // The tip stays up for the answer.
    SCC2GS_DoJudgeObj request;
    request.m_ItemID = m_ItemInfo.m_ItemID;
    SendMsgClientToGameServer(NMSG_C_GS_DoJudgeObj, request, false);
    return;
  }
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  // Equipping acts on the own bag only.
  if (role == nullptr || m_ItemInfo.m_Panel != kItemPanel_Bag) {
    Hide();
    return;
  }
  // The own figure decides, also when a companion's equipment is shown.
  uint32_t profession = 0;
  int level = 0;
  const bool hasFigure = GetGameStateHooks().GetOwnFigure(profession, level);
  if (!hasFigure || m_ItemInfo.m_Profession != profession) {
    ShowMsgBox(UTF8ToGB18030("对不起，职业不符，无法装备！"));
    Hide();
    return;
  }
  if (level < m_ItemInfo.m_NeedLevel) {
    ShowMsgBox(UTF8ToGB18030("对不起，等级不足，无法装备！"));
    Hide();
    return;
  }
  EquipFromBag(*role, m_ItemInfo);
  Hide();
}

void CSmUIEquipTip::OnUnequipClicked() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  // Taking off acts on the own worn equipment only, shown in own mode.
  if (role == nullptr || m_ItemInfo.m_Panel != kItemPanel_Equip || !IsShownNode(GetMenuItem("bt_unequip"))) {
    Hide();
    return;
  }
  const uint16_t free = role->GetNullPos_ItemPanel();
  if (free == CSmUIRoleWnd::kNoBagPos) {
    ShowMsgBox(UTF8ToGB18030("背包已满，无法卸下装备！"));
    return;
  }
  SCC2GS_Item_MovePos request;
  request.m_Info = {m_ItemInfo.m_ItemID, kItemPanel_Equip, m_ItemInfo.m_Pos, kItemPanel_Bag, free,
                    role->GetRoleGridIndex()};
  SendMsgClientToGameServer(NMSG_C_GS_Item_MovePos, request, false);
  m_ItemInfo.m_Panel = kItemPanel_Bag;
  m_ItemInfo.m_Pos = free;
  role->DelItem_EquipPanel(m_ItemInfo.m_ItemID);
  role->AddItem_ItemPanel(m_ItemInfo);
  UpdateMenuBadge(*role);
  Hide();
}

void CSmUIEquipTip::OnDropClicked() {
  Hide();
  if (!IsShownNode(GetMenuItem("bt_drop"))) return;
  ShowMsgBox(UTF8ToGB18030("确实要丢弃该装备？"), true, [this] { OnDropConfirmed(); });
}

void CSmUIEquipTip::OnDropConfirmed() {
  // Only a bag item is discarded.
  if (m_ItemInfo.m_Panel != kItemPanel_Bag) return;
  SCC2GS_Item_Destroy request;
  request.m_Info = {m_ItemInfo.m_ItemID, kItemPanel_Bag, m_ItemInfo.m_Pos};
  SendMsgClientToGameServer(NMSG_C_GS_Item_Destroy, request, false);
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) role->DelItem_ItemPanel(m_ItemInfo.m_ItemID);
}

void CSmUIEquipTip::OnSellClicked() {
  Hide();
  if (!IsShownNode(GetMenuItem("bt_sell"))) return;
  ShowMsgBox(UTF8ToGB18030("确实要出售该道具？"), true, [this] { OnSellConfirmed(); });
}

void CSmUIEquipTip::OnSellConfirmed() {
  // The shop takes the id's two halves, low first.
  const unsigned long long id = m_ItemInfo.m_ItemID;
  if (CSmUIBase* ui = GetUI()) ui->m_UINpcShop.SellItem(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32));
}

void CSmUIEquipTip::OnJudgeResult(uint8_t result, const SGLItemInfo& item) {
  if (result == kJudgeOk) {
    ShowItemTip(item, ITEM_TIP_OWN);
    if (CSmScene* scene = GetScene()) scene->PlayScreenEffect(kIdentifiedEffect);
  } else if (result == kJudgeNoScroll) {
    ShowMsgBox(UTF8ToGB18030("鉴定卷轴不足，鉴定失败！"));
  }
}

CSmUIEquipTip::~CSmUIEquipTip() { SetOpener(nullptr); }

void CSmUIEquipTip::SetOpener(gx::GxNode* opener) { gx::gxRetainAssign(m_pOpener, opener); }

bool CSmUIEquipTip::IsOnOpener(const gx::GxPoint& point) {
  if (m_pOpener == nullptr) return false;
  for (gx::GxNode* node = m_pOpener; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  const gx::GxSize& size = m_pOpener->getContentSize();
  return gx::GxRect(0, 0, size.width, size.height).containsPoint(m_pOpener->convertToNodeSpace(point));
}

bool CSmUIEquipTip::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  const gx::GxPoint at = touch->getLocation();
  // A second tap on the control that opened the tip belongs to the control.
  if (!IsTouchInRootWnd(at) && IsOnOpener(at)) {
    Hide();
    return false;
  }
  const gx::GxPoint window = m_pWndCut != nullptr ? m_pWndCut->getPosition() : gx::GxPoint(0, 0);
  m_DragOffset = gx::GxPoint(at.x - window.x, at.y - window.y);
  return true;
}

void CSmUIEquipTip::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (m_pWndCut == nullptr) return;
  float y = touch->getLocation().y - m_DragOffset.y;
  if (y > m_MaxY) y = m_MaxY;
  // The lower bound wins when the text is shorter than the window.
  if (y < m_MinY) y = m_MinY;
  m_pWndCut->setPosition(gx::GxPoint(0, y));
}

void CSmUIEquipTip::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent*) {
  if (!IsTouchInRootWnd(touch->getLocation())) Hide();
}
