/*
 * Runs the composition page: gems picked in the embedded list fill three slots, and m_SlotGemID
 * holds their ids, with kNoGem for an empty slot. AddGem also asks for the record of the next
 * level, which ShowComposePreview turns into the bonus and cost labels. The compose click looks
 * the ids up again in the bag and sends them, and a successful reply removes those items and
 * resets the page. BuildDlg has to run before the rest, since it fetches the slots and labels.
 */
#include "game/dialogs/role/CSmUIGemComposeDlg.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The index is the slot number: gol2 is slot 0, and its icon child is pic_gem_0.
constexpr const char* kComposeSlotButtons[CSmUIGemComposeDlg::kSlots] = {"gol2", "gol3", "gol4"};

// The attribute name of a gem class; null for a gem without one.
const char* GemClassName(uint8_t gemClass) {
  switch (gemClass) {
    case 1: return "攻击";
    case 2: return "防御";
    case 3: return "生命";
    default: return nullptr;
  }
}

}  // namespace

CSmUIGemComposeDlg::CSmUIGemComposeDlg() { SetTouchEnable(true); }

// Detaches the member list from its layout label before it is destroyed, so that the label keeps
// no pointer to it.
CSmUIGemComposeDlg::~CSmUIGemComposeDlg() {
  if (m_GemSel.getParent() != nullptr) m_GemSel.removeFromParentAndCleanup(true);
}

bool CSmUIGemComposeDlg::BuildDlg() {
  if (!BuildByXml("ui_GemCompose.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLabChild = GetLabel("lab_child");
  m_GemSel.BuildDlg();
  if (m_pLabChild != nullptr) m_pLabChild->addChild(&m_GemSel);
  for (int i = 0; i < kSlots; ++i) {
    m_pSlot[i] = GetMenuItem(kComposeSlotButtons[i]);
    if (m_pSlot[i] != nullptr) m_pSlotIcon[i] = getChildByName(m_pSlot[i], "pic_gem_" + std::to_string(i));
  }
  m_pResult = GetMenuItem("gol1");
  m_pBtCompose = GetMenuItem("bt_shengpin");
  RegisterCallFunc("bt_shengpin", gx::gxSelector(&CSmUIGemComposeDlg::OnShengpinClicked));
  RegisterCallFunc("gol2", gx::gxSelector(&CSmUIGemComposeDlg::OnSlot0Clicked));
  RegisterCallFunc("gol3", gx::gxSelector(&CSmUIGemComposeDlg::OnSlot1Clicked));
  RegisterCallFunc("gol4", gx::gxSelector(&CSmUIGemComposeDlg::OnSlot2Clicked));
  m_pLabNow = GetLabel("lib_mingzi2");
  m_pLabNext = GetLabel("lib_zi3");
  m_pLabCost = GetLabel("lib_mingzi1");
  return true;
}

void CSmUIGemComposeDlg::ShowDlg(bool show) {
  if (show) ClearSlots();
  m_GemSel.ShowDlg(show, 0, CSmGemSelDlg::kComposeMode);
  setVisible(show);
  m_GemSel.SetPickCount(kSlots, CSmGemSelDlg::kComposeMode, true);
}

// The hint marks a slot that still waits for a gem; effect -1 takes it off again.
void CSmUIGemComposeDlg::SetSlotHint(int slot, bool on) {
  if (m_pSlot[slot] != nullptr) SetNodeEffect(m_pSlot[slot], on ? kSlotHintEffect : -1, kEffectZOrder, 0, kEffectTag, 0);
}

// Frees one slot and leaves the list's selection alone, unlike ClearSlots, which also resets the
// result slot and the selection.
void CSmUIGemComposeDlg::EmptySlot(int slot) {
  m_SlotGemID[slot] = CSmGemSelDlg::kNoGem;
  SetSlotHint(slot, true);
  SetNodeShown(m_pSlotIcon[slot], false);
}

void CSmUIGemComposeDlg::ClearSlots() {
  for (int i = 0; i < kSlots; ++i) {
    // The id is reset before the button check, so a slot without a button in the layout is emptied
    // too.
    m_SlotGemID[i] = CSmGemSelDlg::kNoGem;
    if (m_pSlot[i] == nullptr) continue;
    SetSlotHint(i, true);
    SetNodeShown(m_pSlotIcon[i], false);
  }
  if (m_pResult != nullptr) SetItemIconInfo(m_pResult, nullptr, 0);
  m_GemSel.ClearSelected();
}

// Besides emptying the slots, this rebuilds the gem list and restores the pick count to three,
// which OnSlotClicked may have lowered.
void CSmUIGemComposeDlg::ResetDlg() {
  for (int i = 0; i < kSlots; ++i) EmptySlot(i);
  m_GemSel.RefreshGemList();
  ClearSlots();
  m_GemSel.SetPickCount(kSlots, CSmGemSelDlg::kComposeMode, true);
}

bool CSmUIGemComposeDlg::HasEmptySlot() const {
  for (unsigned long long id : m_SlotGemID) {
    if (id == CSmGemSelDlg::kNoGem) return true;
  }
  return false;
}

const SGLItemInfo* CSmUIGemComposeDlg::BagGem(unsigned long long id) const {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  return role != nullptr ? role->GetItemByID_ItemPanel(id) : nullptr;
}

// The gem goes to the lowest empty slot: with slots 0 and 2 filled, it lands in slot 1. With all
// three filled the id is dropped and no request is sent.
void CSmUIGemComposeDlg::AddGem(unsigned long long id) {
  for (int i = 0; i < kSlots; ++i) {
    if (m_SlotGemID[i] != CSmGemSelDlg::kNoGem) continue;
    m_SlotGemID[i] = id;
    const SGLItemInfo* gem = BagGem(id);
    if (m_pSlotIcon[i] != nullptr) {
      if (gem != nullptr) SetItemIcon(static_cast<int>(gem->m_Icon), m_pSlotIcon[i], 0, false, true);
      m_pSlotIcon[i]->setVisible(gem != nullptr);
    }
    SetSlotHint(i, false);
    // The preview needs the gem's item-table id: a gem gone from the bag asks nothing.
    if (gem != nullptr) {
      // The next level is taken to be the following item-table id, so a gem with id 500 asks for
      // 501.
      SGLAskItemInfo request;
      request.m_Purpose = kPreviewPurpose;
      request.m_ExcelIDs = {gem->m_ExcelID + 1};
      SendMsgClientToGameServer(NMSG_C_GS_AskItemInfo, request, false);
    }
    break;
  }
  // Ends the effect that OnGemComposeRt put on the result slot, even when no slot was free.
  if (m_pResult != nullptr) SetNodeEffect(m_pResult, -1, kEffectZOrder, 0, kEffectTag, 0);
}

// The other slots don't move up; the gap stays until the next AddGem fills it. An unknown id
// changes nothing.
void CSmUIGemComposeDlg::RemoveGem(unsigned long long id) {
  for (int i = 0; i < kSlots; ++i) {
    if (m_SlotGemID[i] != id) continue;
    EmptySlot(i);
    return;
  }
}

// The icon and the current bonus come from the gem in slot 0, the next bonus from the answer. With
// m_FiveValues[1] at 10 in the gem and 20 in the preview, class 1 reads 攻击+10 and 攻击+20. The cost
// is the gem's own m_FiveValues[2]. If slot 0 has no gem or its class has no name, the labels keep
// their text.
void CSmUIGemComposeDlg::ShowComposePreview(const SGLItemInfo& preview) {
  m_Preview = preview;
  const SGLItemInfo* gem = BagGem(m_SlotGemID[0]);
  if (m_pResult != nullptr) SetItemIconInfo(m_pResult, gem, 0);
  if (gem == nullptr) return;
  const char* name = GemClassName(CSmGemSelDlg::GetGemClass(gem->m_ExcelID));
  if (name == nullptr) return;
  const std::string gbName = UTF8ToGB18030(name);
  if (m_pLabNow != nullptr) SetTTFLabelText(m_pLabNow, "%s+%u", gbName.c_str(), gem->m_FiveValues[1]);
  if (m_pLabNext != nullptr) SetTTFLabelText(m_pLabNext, "%s+%u", gbName.c_str(), m_Preview.m_FiveValues[1]);
  if (m_pLabCost != nullptr) SetTTFLabelText(m_pLabCost, "%u", gem->m_FiveValues[2]);
}

void CSmUIGemComposeDlg::OnSlotClicked(int slot) {
  SetSlotHint(slot, false);
  int filled = 0;
  for (unsigned long long id : m_SlotGemID) filled += id != CSmGemSelDlg::kNoGem ? 1 : 0;
  // The list may pick only as many gems as there are free slots: with two filled, 3 - 2 = 1. With
  // all filled, the count is left as it is.
  if (filled < kSlots) m_GemSel.SetPickCount(kSlots - filled, CSmGemSelDlg::kComposeMode, false);
  for (int i = 0; i < kSlots; ++i) {
    if (i != slot && m_SlotGemID[i] == CSmGemSelDlg::kNoGem) SetSlotHint(i, true);
  }
}

void CSmUIGemComposeDlg::OnShengpinClicked() {
  // Slot 0 must hold a gem that is still in the bag, since its m_FiveValues[2] is the fee checked
  // for the whole composition.
  const SGLItemInfo* first = BagGem(m_SlotGemID[0]);
  if (first == nullptr) {
    ShowMsgBox(UTF8ToGB18030("宝石不足，不能合成！"));
    return;
  }
  if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), first->m_FiveValues[2])) {
    ShowMsgBox(UTF8ToGB18030("银两不足，不能合成！"));
    return;
  }
  SGS2CC_GemCompose request;
  for (unsigned long long id : m_SlotGemID) {
    // Each id is looked up afresh, so an empty slot or a gem that has left the bag adds no entry.
    // The request goes out only with exactly three; two found gems end in the message below.
    const SGLItemInfo* gem = id != CSmGemSelDlg::kNoGem ? BagGem(id) : nullptr;
    if (gem == nullptr) continue;
    SCC2GS_ComposeInfo material;
    material.m_ItemID = gem->m_ItemID;
    material.m_Count = 1;
    request.m_Stacks.push_back(material);
  }
  if (request.m_Stacks.size() != kSlots) {
    ShowMsgBox(UTF8ToGB18030("宝石不足，不能合成！"));
    return;
  }
  SendMsgClientToGameServer(NMSG_C_GS_GemCompose, request, false);
}

void CSmUIGemComposeDlg::OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply) {
  // On a failed answer the slots keep their gems, so the player can try again.
  if (reply.m_Result != 1) return;
  if (m_pResult != nullptr) SetNodeEffect(m_pResult, kDoneEffect, kEffectZOrder, 0, kEffectTag, 0);
  if (CCItemCenter* store = GetItemCenter()) {
    // The items must go before ResetDlg, which overwrites the slot ids with kNoGem and rebuilds
    // the list.
    for (unsigned long long id : m_SlotGemID) store->RemoveItem(id);
  }
  ResetDlg();
}
