// The strengthen page's buttons and the game server's answer.
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SoundPlaying.h"

namespace {

// Index into the VIP privileges, read by HasWholeSetRight.
constexpr size_t kWholeSetRight = 11;
// Upper bound from which OnRefineFastClicked starts its search: only an item below this level can
// become the lowest.
constexpr uint8_t kLowestStart = 100;
constexpr int kEffectZ = 40000;
const gx::GxPoint kEffectOffset(-70, -38);

// The silver-for-ingots dialog, asked with a question that has a cost text.
void AskForSilver(const char* utf8) {
  // The UI root is fetched again when the question is answered, not captured when it is asked.
  ShowMsgBox(UTF8ToGB18030(utf8), true, [] {
    if (CSmUIBase* ui = GetUI()) ui->m_UIZhaoCaiShenFuDlg.ShowDlg();
  });
}

bool HasWholeSetRight() { return g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[kWholeSetRight] != 0; }

}  // namespace

// The index is checked against the number of line-up slots before it is used; a failed check gives
// 255, which SendRefine passes on as it is.
uint8_t CSmUIRefineDlg::GetLineupPosValue() const {
  CSmBuddyMng* buddies = GetMyBuddyMng();
  if (buddies == nullptr || m_nRoleIndex < 0 || m_nRoleIndex >= SGodLineupSInfo::kSlotCount) return 255;
  return buddies->GetLineupInfo().GetPosValue(m_nRoleIndex);
}

// Both requests carry the same fields, taken from the page's copy of the item; the message id
// alone tells one item from the whole set. Nothing on the page changes until OnRefineEquipRt.
void CSmUIRefineDlg::SendRefine(uint16_t messageID) {
  S_C_GS_RefineEquip request;
  request.m_ItemID = m_ItemNow.m_ItemID;
  request.m_Panel = m_ItemNow.m_Panel;
  request.m_Pos = m_ItemNow.m_Pos;
  request.m_LineupPos = GetLineupPosValue();
  SendMsgClientToGameServer(messageID, request, false);
}

// The id is tested first because SetRefineItem(nullptr) leaves the old level in m_ItemNow, and the
// level test would then judge an item that is no longer chosen.
bool CSmUIRefineDlg::RefusedByLevel() {
  if (m_ItemNow.m_ItemID == kNoItemID) {
    ShowMsgBox(UTF8ToGB18030("没有可以强化的装备！"));
    return true;
  }
  if (!CanRaiseLevel(0)) {
    ShowMsgBox(UTF8ToGB18030("装备强化等级不能超过角色等级！"));
    return true;
  }
  return false;
}

void CSmUIRefineDlg::OnRefineClicked() {
  if (RefusedByLevel()) return;
  if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), CostOf(m_ItemNow))) {
    AskForSilver("银两不足，无法强化。是否前往财神到进行招财?");
    return;
  }
  SendRefine(NMSG_C_GS_RefineEquip);
}

// The level of the item on the page is checked here too, before the whole set is considered.
// Silver is then compared with the cost of one item, the lowest in level: with levels 12, 9, 9 and
// 15 it is the first 9, as the comparison is strict. The VIP right comes last, so a player short
// of silver hears about that first.
void CSmUIRefineDlg::OnRefineFastClicked() {
  if (RefusedByLevel()) return;
  SGLItemInfo lowest;
  lowest.m_StrengthenLevel = kLowestStart;
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) {
    for (const SGLItemInfo& item : role->GetEquipPanel_ItemList()) {
      if (item.m_StrengthenLevel < lowest.m_StrengthenLevel) lowest = item;
    }
  }
  if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), CostOf(lowest))) {
    AskForSilver("银两不足，无法强化一身。是否前往财神到进行招财?");
    return;
  }
  if (HasWholeSetRight()) {
    SendRefine(NMSG_C_GS_RefineAllEquip);
    return;
  }
  ShowMsgBox(UTF8ToGB18030("VIP权限不足，无法使用该功能，是否前往提升VIP等级?"), true, [this] { OnGoVipOK(); });
}

void CSmUIRefineDlg::OnGoVipOK() {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIEquipStrongDlg.ShowDlg(false);
    ui->m_UINewVipRightsShow.ShowDlg(false);
  }
}

// The item is looked up again by position, so the tip describes what the panel holds now and not
// the page's copy.
void CSmUIRefineDlg::OnSelEquipClicked() {
  HideItemTips();
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  const SGLItemInfo* item = role != nullptr ? role->GetItemByPos_EquipPanel(m_ItemNow.m_Pos) : nullptr;
  if (item != nullptr) ShowItemTips(*item, FindWnd("bt_selequip"));
}

// A result of 1 is success and anything else failure. Both play the same sound and renew the menu
// badge, but only success reloads the item.
void CSmUIRefineDlg::OnRefineEquipRt(const S_GS_C_RefineEquipRt& reply) {
  CSmScene* scene = GetScene();
  if (reply.m_Result == 1) {
    // The item at the reply's position in the role window's panel.
    CSmUIRoleWnd* role = GetOwnRoleWnd();
    // Reloading by position renews the level, attribute and cost from the panel's current record.
    // If nothing is there, the null item leaves the page without a choice.
    SetRefineItem(role != nullptr ? role->GetItemByPos_EquipPanel(reply.m_Pos) : nullptr, m_nRoleIndex);
    if (m_pItemPic != nullptr) {
      CSmEffectNormal* effect = CSmEffectNormal::create();
      // The effect becomes a child of the root window, so the picture's position is first
      // converted to the root's coordinates.
      effect->SetPos(GetPosInAncestor(m_pItemPic, GetRootWnd()) + kEffectOffset);
      GetRootWnd()->addChild(effect, kEffectZ);
      effect->PlayEffect("ZhuangBeiQiangHua", 0);
    }
    if (scene != nullptr) scene->PlayScreenEffect(kSuccessEffect);
  } else if (scene != nullptr) {
    scene->PlayScreenEffect(kFailureEffect);
  }
  PlayUISound(kRefineSound);
  CSmUIBase* ui = GetUI();
  if (CSmUIRoleWnd* role = GetOwnRoleWnd(); role != nullptr && ui != nullptr) {
    ui->m_UIMainUp.SetMenuBadge(role->GetBuddyNumWhoNeedRefine());
  }
}
