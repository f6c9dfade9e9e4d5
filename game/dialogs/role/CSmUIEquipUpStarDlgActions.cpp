// The star-up page's buttons and the game server's answer.
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// The worn item the reply names, in the role window's place.
SGLItemInfo* WornByID(unsigned long long itemID) {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  return role != nullptr ? role->GetItemByID_EquipPanel(itemID, static_cast<uint32_t>(role->GetRoleAttrIndex()))
                         : nullptr;
}

// How far right of the stone's slot its tip stands.
constexpr float kStoneTipOffsetX = 90;

}  // namespace

void CSmUIEquipUpStarDlg::OnUpStarClicked() {
  // Without a chosen item the cleared record (star level 0, no stones, no
  // fee) passes every check and the request names no item.
  if (m_Equip.m_StarLevel == kMaxStarLevel) {
    ShowMsgBox(UTF8ToGB18030("装备已经满星了，不能再升星了！"));
    return;
  }
  if (HeldStones(StarStoneFor(m_Equip.m_StarLevel).m_ExcelID) < m_Equip.m_StarByte) {
    ShowMsgBox(UTF8ToGB18030("升星石不足，装备升星失败！"));
    return;
  }
  if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), m_Equip.m_StarValue3)) {
    ShowMsgBox(UTF8ToGB18030("银两不足，装备升星失败！"));
    return;
  }
  S_C_GS_EquipUpStar request;
  request.m_ItemID = m_Equip.m_ItemID;
  SendMsgClientToGameServer(NMSG_C_GS_EquipUpStar, request, false);
}

void CSmUIEquipUpStarDlg::OnEquipSlotClicked() {
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  CSmUIRefineDlg& refine = *ui->m_UIEquipStrongDlg.GetEquipRefineDlg();
  refine.HideItemTips();
  if (m_Equip.m_ItemID != kNoItemID) refine.ShowItemTips(m_Equip, m_pEquipButton);
}

void CSmUIEquipUpStarDlg::OnStoneSlotClicked() {
  if (m_Equip.m_ItemID == kNoItemID) return;
  const SStarStone& stone = StarStoneFor(m_Equip.m_StarLevel);
  SGLItemInfo record = StoneRecord(stone);
  record.m_strDesc = UTF8ToGB18030(stone.m_DescUtf8);
  record.m_SalePrice = stone.m_SalePrice;
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  ui->m_UIEquipStrongDlg.GetEquipRefineDlg()->HideItemTips();
  // The record is a copy of the equipment, so the item tip is asked for by
  // name: chosen by the record's type, the equipment tip would open.
  CSmUIItemTip& tip = ui->m_UIItemTip;
  tip.ShowItemTip(record, ITEM_TIP_VIEW);
  if (m_pStoneButton != nullptr) {
    const gx::GxPoint at = m_pStoneButton->getPosition();
    tip.setPosition(gx::GxPoint(at.x + kStoneTipOffsetX, at.y));
  }
}

void CSmUIEquipUpStarDlg::OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& reply) {
  CSmScene* scene = GetScene();
  SGLItemInfo* item = WornByID(reply.m_ItemID);
  if (reply.m_Result == 1 && item != nullptr) {
    reply.ApplyTo(*item);
    SetEquip(item, 0);
    if (scene != nullptr) scene->PlayScreenEffect(kSuccessEffect);
    PlayUISound(kSuccessSound);
    return;
  }
  if (item != nullptr) SetEquip(item, 0);
  if (scene != nullptr) scene->PlayScreenEffect(kFailureEffect);
}
