// The inlay page's requests and replies, and the gem-set carving text.
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/AttrName.h"
#include "game/data/CGemCarveTables.h"
#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/CSmUIEquipAdornDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/ItemIcon.h"

namespace {

constexpr uint32_t kGemIdsPerKind = 300;
constexpr uint32_t kGemLevels = 100;

// The GemCombinationInfo column of an attribute id; -1: the attribute gains nothing.
int CarveInfoColumn(uint32_t attr) {
  // The columns do not follow the order of the ids: 5 and 6 lead to columns 6 and 7, while 7 and 8
  // lead to 4 and 5. CarveAttrText turns the -1 into a gain of 0.
  switch (attr) {
    case 0: return 1;
    case 1: return 2;
    case 3: return 3;
    case 5: return 6;
    case 6: return 7;
    case 7: return 4;
    case 8: return 5;
    default: return -1;
  }
}

}  // namespace

// Adds the grade values of the picked gem and of the gems in the other holes into one key, which
// selects the combination row. Every other hole must hold a gem with a nonzero m_TextKey, or the
// answer is "无".
std::string CSmUIEquipAdornDlg::CarveAttrText(const SGLItemInfo& gem, const SGLItemInfo* equip, uint8_t hole) {
  const std::string none = UTF8ToGB18030("无");
  if (gem.m_CarveElement == 0 || equip == nullptr) return none;
  int key = GetGemGradeValue(gem.m_CarveElement);
  uint8_t sum = 0;
  for (const SGLEquipGemInfo& entry : equip->m_Gems) {
    // Whatever the target hole holds is ignored, since the picked gem stands in for it. With
    // kNoHole nothing is skipped, so one open hole is enough to give "无".
    if (entry.m_Byte1 == hole) continue;
    if (entry.m_Byte2 != kHoleInlaid || entry.m_TextKey == 0) return none;
    // Ids 712 and 305 give 712 % 300 % 100 + 1 = 13 and 5 + 1 = 6, so sum is 19. A picked gem with
    // m_Level 4 then makes the mean (4 + 19 + 1) / 3 = 8.
    sum = static_cast<uint8_t>(sum + entry.m_GemID % kGemIdsPerKind % kGemLevels + 1);
    key += GetGemGradeValue(entry.m_TextKey);
  }
  // The mean level of the three gems, each counted from 1, in 8-bit arithmetic.
  const auto level = static_cast<uint8_t>(static_cast<uint8_t>(gem.m_Level + sum + 1) / 3);
  SGemCombination row;
  if (!GetGemCarveValueTable().GetGemCombination(key, row) || row.m_nKinds[0] == UINT32_MAX) return none;
  const uint32_t attr = row.m_nKinds[0];
  const int column = CarveInfoColumn(attr);
  // The product is cut toward zero: 2.5 times a factor of 3 shows as 7. An attribute without a
  // column still prints its name, with "+0".
  const int value = column < 0 ? 0
                               : static_cast<int>(GetGemCarveInfoTable().GetCarveValue(level, column) *
                                                  static_cast<float>(row.m_nFactors[0]));
  return FormatToString("%s +%d", GetAttrID_Def(attr), value);
}

// One button serves both requests, chosen by whether the page's copy has a gem in the current
// hole. Sending changes neither the copy nor the holes; that waits for the reply handlers.
void CSmUIEquipAdornDlg::OnActionClicked() {
  if (m_CurHole >= kHoles) return;
  if (!IsHaveAdornEquip()) {
    ShowMsgBox(UTF8ToGB18030("请先选择要镶嵌的装备！"));
    return;
  }
  if (!IsHoleInlaid(m_CurHole)) {
    const SGLItemInfo* gem = PickedGem();
    if (gem == nullptr) {
      ShowMsgBox(UTF8ToGB18030("请先放入宝石，再进行镶嵌！"));
      return;
    }
    if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), gem->m_FiveValues[4])) {
      ShowMsgBox(UTF8ToGB18030("银两不足，不能进行镶嵌！"));
      return;
    }
    SCC2GS_EquipBeSetInfo request;
    request.m_ItemID = m_Equip.m_ItemID;
    request.m_GemItemID = gem->m_ItemID;
    request.m_Hole = m_CurHole;
    SendMsgClientToGameServer(NMSG_C_GS_EquipBeSetInfo, request, false);
    m_GemSel.SetRowsEnabled(false, true);
    return;
  }
  CCItemCenter* store = GetItemCenter();
  // The removed gem needs a place in the bag. A missing item store is treated like a full bag.
  if (store == nullptr || store->GetFirstFreePos() == -1) {
    ShowMsgBox(UTF8ToGB18030("背包已满请先整理背包再进行宝石摘取！"));
    return;
  }
  SCC2GS_GemTakeOffInfo request;
  request.m_ItemID = m_Equip.m_ItemID;
  request.m_Hole = m_CurHole;
  SendMsgClientToGameServer(NMSG_C_GS_GemTakeOffInfo, request, false);
}

void CSmUIEquipAdornDlg::OnChooseEquipClicked() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  // Any worn item is enough, because the chooser lists worn equipment without a candidate test.
  // The bag is searched when nothing is worn.
  bool any = role != nullptr && !role->GetEquipPanel_ItemList().empty();
  if (role != nullptr && !any) {
    for (const SGLItemInfo& item : role->GetItemPanel_ItemList()) any = any || CSmUIEquipAdornChildDlg::IsInlayCandidate(item);
  }
  if (!any) {
    ShowMsgBox(UTF8ToGB18030("没有可以镶嵌的装备，不能选择装备！"));
    return;
  }
  if (m_pChooser == nullptr) return;
  // The type must be set before showing, since the chooser builds its list from it at that moment.
  m_pChooser->SetDlgType(CSmUIEquipAdornChildDlg::kInlayType, nullptr);
  m_pChooser->ShowDlg(true);
}

// Worn equipment is searched before the bag. The reply handlers write the new gems through the
// returned pointer.
SGLItemInfo* CSmUIEquipAdornDlg::FindHeldEquip(unsigned long long id) {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return nullptr;
  if (SGLItemInfo* worn = role->GetItemByID_EquipPanel(id, 0)) return worn;
  return role->GetItemByID_ItemPanel(id);
}

void CSmUIEquipAdornDlg::OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply) {
  if (reply.m_Result != 1) return;
  SGLItemInfo* held = FindHeldEquip(reply.m_ItemID);
  if (held == nullptr) return;
  held->m_Gems = reply.m_Gems;
  // The used gem leaves the bag by the server's item messages.
  m_GemSel.RefreshGemList();
  if (reply.m_Hole < kHoles && m_pHoleGemIcon[reply.m_Hole] != nullptr) {
    SetItemIcon(static_cast<int>(reply.m_Gem.m_Icon), m_pHoleGemIcon[reply.m_Hole], 0, false, true);
  }
  SetHoleHint(reply.m_Hole, false);
  // Must come after held has received the reply's gems: SetEquip copies the item into the page and
  // redraws the holes from that copy.
  SetEquip(held);
  m_CurHole = kNoHole;
}

// A result other than 1 leaves the page as it was. Otherwise SetEquip redraws from the new gems,
// so the emptied hole gets its hint and the remaining gems their icons.
void CSmUIEquipAdornDlg::OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply) {
  if (reply.m_Result != 1) return;
  SGLItemInfo* held = FindHeldEquip(reply.m_ItemID);
  if (held == nullptr) return;
  held->m_Gems = reply.m_Gems;
  ClearHoleIcon(reply.m_Hole);
  SetHoleHint(reply.m_Hole, true);
  SetEquip(held);
  m_GemSel.RefreshGemList();
  m_CurHole = kNoHole;
}
