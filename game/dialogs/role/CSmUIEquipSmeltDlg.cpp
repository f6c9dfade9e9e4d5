/*
 * Runs the page that breaks down a piece of equipment for a cost in silver. RefreshList gathers
 * the eligible bag items into m_EquipList, the scroll window's rows are filled from it by index,
 * and OnRowChosen passes the picked entry to SelectEquip, which fills the right-hand side.
 * OnSmeltClicked checks selection and silver and sends the request; OnEquipSmeltRt rebuilds the
 * list before showing the gain. m_SelEquip and m_GainItem are copies, so they do not depend on the
 * list's lifetime.
 */
#include "game/dialogs/role/CSmUIEquipSmeltDlg.h"

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// An index into m_SoundIDs2, not a sound number; the table decides what is played.
constexpr int kSmeltSoundSlot = 7;  // 105

// A null row or one without the line is skipped, which lets callers loop over rows without testing
// each.
void ShowRowSelection(CSmUIXMLBase* row, bool shown) {
  if (gx::GxNode* selection = row != nullptr ? row->FindWnd("line_bg_2") : nullptr) selection->setVisible(shown);
}

}  // namespace

CSmUIEquipSmeltDlg::CSmUIEquipSmeltDlg() { SetTouchEnable(true); }

CSmUIEquipSmeltDlg::~CSmUIEquipSmeltDlg() = default;

bool CSmUIEquipSmeltDlg::BuildDlg() {
  // The list's rows are dragged; the menu must let the moves through.
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_ZhuangBeiFenJie.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFuncWithSender("bt_click", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEquipSmeltDlg::OnRowClicked));
  RegisterCallFuncWithSender("bt_equipstate", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEquipSmeltDlg::OnRowChosen));
  RegisterCallFunc("bt_fenjie", gx::gxSelector(&CSmUIEquipSmeltDlg::OnSmeltClicked));
  RegisterCallFunc("bt_getstar", gx::gxSelector(&CSmUIEquipSmeltDlg::OnGainClicked));
  RegisterCallFunc("bt_selequip", gx::gxSelector(&CSmUIEquipSmeltDlg::OnSelEquipClicked));
  m_SelEquip.Clear();
  m_pRightDlg = GetWindow("right_dlg");
  return true;
}

void CSmUIEquipSmeltDlg::ShowDlg(bool show) {
  setVisible(show);
  // Hiding leaves list and selection as they are; each showing reads the bag afresh, so items
  // gained or lost in between are picked up.
  if (show) RefreshList();
}

gx::GxMenuItem* CSmUIEquipSmeltDlg::RightButton(const char* name) {
  return m_pRightDlg != nullptr ? m_pRightDlg->GetMenuItem(name) : nullptr;
}

// Only the widgets are emptied. m_SelEquip and m_GainItem keep their values, which is why
// SelectEquip can call this after storing the new choice.
void CSmUIEquipSmeltDlg::ClearRightDisplay() {
  if (CSmLabel* cost = m_pRightDlg != nullptr ? m_pRightDlg->GetLabel("lab_xianshu") : nullptr) {
    SetTTFLabelText(cost, "%s", "");
  }
  for (const char* name : {"bt_selequip", "bt_getstar"}) {
    if (gx::GxMenuItem* button = RightButton(name)) SetItemIconInfo(button, nullptr, 0);
  }
}

void CSmUIEquipSmeltDlg::RefreshList() {
  // Selection and gain are dropped together with the list, so a caller that wants to show a gain
  // must set it after this call.
  m_GainItem.Clear();
  m_SelEquip.Clear();
  m_EquipList.clear();
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) {
    const std::vector<SGLItemInfo> bag = role->GetItemPanel_ItemList();
    for (const SGLItemInfo& item : bag) {
      // Equipment that still holds a gem is left out, so it cannot be chosen on this page.
      if (item.m_Kind == kItemKind_Equip && !CSmUIEquipAdornChildDlg::HoldsGem(item)) m_EquipList.push_back(item);
    }
  }
  if (CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list")) {
    // The row count comes from the filtered list, not the bag: 30 bag items of which 8 qualify
    // give 8 rows, numbered as in m_EquipList.
    list->RefreshTableView(static_cast<int>(m_EquipList.size()), true, true);
    if (CSmTableView* table = list->GetTableView()) table->PlayCellsMoveInAction(kCellsMoveSeconds, kCellsDelayStep);
  }
  ClearRightDisplay();
}

// Needs a non-null row; both callers test it first. The name and icon widgets are optional.
void CSmUIEquipSmeltDlg::FillRow(CSmUIXMLBase* row, const SGLItemInfo& item) {
  if (CSmLabel* name = row->GetLabel("lab_ShenQing_name")) SetTTFLabelText(name, "%s ", item.m_strName.c_str());
  gx::GxMenuItem* frame = row->GetMenuItem("bt_Equip");
  if (gx::GxNode* icon = frame != nullptr ? getChildByName(frame, "pic_gemicon") : nullptr) {
    SetItemIcon(static_cast<int>(item.m_Icon), icon, 0, false, true);
  }
}

void CSmUIEquipSmeltDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  if (gx::GxMenuItem* frame = row->GetMenuItem("bt_Equip")) frame->setEnabled(false);
  // A row window may have shown another entry before, so its selection line is cleared before the
  // new item is filled in.
  ShowRowSelection(row, false);
  if (index < m_EquipList.size()) FillRow(row, m_EquipList[index]);
}

void CSmUIEquipSmeltDlg::OnRowChosen(gx::GxObject* sender) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipTip.setVisible(false);
  // Starts at -1 so that a sender for which no list position is found fails the range test below.
  int index = -1;
  gx::GxNode* cell = ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  if (index < 0 || static_cast<size_t>(index) >= m_EquipList.size()) return;
  CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list");
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  // The line is taken off every row first, so at most the newly chosen one carries it.
  for (unsigned i = 0; table != nullptr && i < m_EquipList.size(); ++i) {
    ShowRowSelection(ListRowWindowOf(table->cellAtIndex(i)), false);
  }
  CSmUIXMLBase* row = ListRowWindowOf(cell);
  if (row == nullptr) return;
  // A copy: the next refresh empties the list.
  const SGLItemInfo chosen = m_EquipList[static_cast<size_t>(index)];
  FillRow(row, chosen);
  ShowRowSelection(row, true);
  // Comes last because it replaces the right-hand display; from here on the smelt button works on
  // the copy kept in m_SelEquip.
  SelectEquip(&chosen);
}

void CSmUIEquipSmeltDlg::SelectEquip(const SGLItemInfo* item) {
  if (item != nullptr) {
    m_SelEquip = *item;
  } else {
    m_SelEquip.Clear();
  }
  ClearRightDisplay();
  if (item == nullptr) return;
  if (CSmLabel* cost = m_pRightDlg != nullptr ? m_pRightDlg->GetLabel("lab_xianshu") : nullptr) {
    // The cost shown is m_Value3, the same field that OnSmeltClicked compares with the player's
    // silver, so the two must stay in step.
    SetTTFLabelText(cost, "%u", m_SelEquip.m_Value3);
  }
  if (gx::GxMenuItem* button = RightButton("bt_selequip")) SetItemIconInfo(button, &m_SelEquip, 0);
}

void CSmUIEquipSmeltDlg::OnRowClicked(gx::GxObject* sender) {
  int index = -1;
  ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  if (index < 0 || static_cast<size_t>(index) >= m_EquipList.size()) return;
  if (CSmUIBase* ui = GetUI()) {
    ui->m_ItemTips.ShowItemTipAt(m_EquipList[static_cast<size_t>(index)], true, dynamic_cast<gx::GxNode*>(sender));
  }
}

void CSmUIEquipSmeltDlg::OnSelEquipClicked() {
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  // Both tips are hidden before the selection is tested, so a press with nothing chosen still
  // closes an open tip.
  HideTips(*ui);
  if (m_SelEquip.m_ItemID == kNoItemID) return;
  ui->m_UIEquipTip.ShowItemTip(m_SelEquip, ITEM_TIP_VIEW);
  ui->m_UIEquipTip.SetOpener(RightButton("bt_selequip"));
}

void CSmUIEquipSmeltDlg::OnGainClicked() {
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  HideTips(*ui);
  // Whatever its type, the item received is shown in the gem tip.
  if (m_GainItem.m_ItemID != kNoItemID) ui->m_UIGemTip.ShowItemTip(m_GainItem, ITEM_TIP_VIEW);
}

void CSmUIEquipSmeltDlg::HideTips(CSmUIBase& ui) {
  ui.m_UIEquipTip.setVisible(false);
  ui.m_UIGemTip.setVisible(false);
}

void CSmUIEquipSmeltDlg::OnSmeltClicked() {
  if (m_SelEquip.m_ItemID == kNoItemID) {
    ShowMsgBox(UTF8ToGB18030("请先选择装备在进行分解！"));
    return;
  }
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Silver is signed 64-bit; the cost is widened before the comparison.
  const long long silver = player != nullptr ? player->GetMoney() : 0;
  if (silver < static_cast<long long>(m_SelEquip.m_Value3)) {
    ShowMsgBox(UTF8ToGB18030("银两不足，不能进行分解！"));
    return;
  }
  // Nothing changes locally on sending; the selection stays until a successful answer arrives.
  S_C_GS_EquipSmelt request;
  request.m_ItemID = m_SelEquip.m_ItemID;
  SendMsgClientToGameServer(NMSG_C_GS_EquipSmelt, request, false);
}

void CSmUIEquipSmeltDlg::OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& reply) {
  // Any result other than 1 is a failure, and the list and selection are kept so that the player
  // can try again.
  if (reply.m_Result != 1) {
    ShowMsgBox(UTF8ToGB18030("装备分解失败！"));
    return;
  }
  SelectEquip(nullptr);
  // Must run before the gain is shown: it clears m_GainItem and empties the icon of bt_getstar, so
  // in the reverse order the received item would vanish at once.
  RefreshList();
  if (gx::GxMenuItem* gain = RightButton("bt_getstar")) {
    SetItemIconInfo(gain, &reply.m_Item, 0);
    SetNodeEffect(gain, kGainEffect, kGainEffectZOrder, 0, kGainEffectTag, 0);
  }
  m_GainItem = reply.m_Item;
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kSmeltSoundSlot]);
}
