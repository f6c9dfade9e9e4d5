/*
 * Builds the compose page, shows the worn item on it and works out what another item becomes when
 * the worn one's upgrades pass on. ShowDlg empties the lists per role and hands the first worn
 * item to SetItem, which copies it, asks the server for linked items if the role's list is empty,
 * and redraws through Refresh. BuildDlg must come first, since it finds the widgets; the drawing
 * code skips those that are null. PreviewOf uses no page state, just its arguments and the refine
 * table.
 */
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"

#include <algorithm>
#include <string>

#include "game/data/CRefineCustomTable.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

void SetShown(gx::GxNode* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}

void ClearLabel(CSmLabel* label) {
  if (label != nullptr) SetTTFLabelText(label, "%s", "");
}

// The cast yields null for a child that is not a label, so callers get either a usable label or
// null.
CSmLabel* LabelIn(gx::GxNode* parent, const char* name) {
  return parent != nullptr ? dynamic_cast<CSmLabel*>(getChildByName(parent, name)) : nullptr;
}

}  // namespace

CSmUIEquipComposeDlg::CSmUIEquipComposeDlg() { SetTouchEnable(true); }

// The role equipment panel is a member hung below a layout label, so it must be detached before it
// is destroyed along with this object.
CSmUIEquipComposeDlg::~CSmUIEquipComposeDlg() {
  if (m_RoleEquipDlg.getParent() != nullptr) m_RoleEquipDlg.removeFromParentAndCleanup(true);
}

bool CSmUIEquipComposeDlg::BuildDlg() {
  if (!BuildByXml("ShengPin.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pPanelLabel = GetLabel("lab_DingWei_zuo");
  m_RoleEquipDlg.BuildDlg();
  m_RoleEquipDlg.SetDlgType(1);
  if (m_pPanelLabel != nullptr) m_pPanelLabel->addChild(&m_RoleEquipDlg);
  RegisterCallFunc("bt_shengpin", gx::gxSelector(&CSmUIEquipComposeDlg::OnInheritClicked));
  RegisterCallFunc("gol1", gx::gxSelector(&CSmUIEquipComposeDlg::OnWornSlotClicked));
  RegisterCallFunc("gol2", gx::gxSelector(&CSmUIEquipComposeDlg::OnNewSlotClicked));
  RegisterCallFunc("gol3", gx::gxSelector(&CSmUIEquipComposeDlg::OnPreviewSlotClicked));
  RegisterCallFunc("gol4", gx::gxSelector(&CSmUIEquipComposeDlg::OnGol4Clicked));
  if (CSmUIXMLBase* left = GetWindow("zuo")) {
    m_pWornSlot = left->GetMenuItem("gol1");
    m_pWornName = left->GetLabel("lab_zi1");
    for (int i = 0; i < 3; ++i) {
      // The layout counts from 1, and the right window's names carry an extra 0: "pic_wugong1" to
      // "pic_wugong3" here, "pic_wugong01" to "pic_wugong03" there.
      m_pAttrIcon[i] = left->FindWnd("pic_wugong" + std::to_string(i + 1));
      m_pAttrText[i] = left->FindWnd("lib_zi" + std::to_string(i + 1));
    }
  }
  if (CSmUIXMLBase* right = GetWindow("you")) {
    m_pNewSlot = right->GetMenuItem("gol2");
    m_pLabZi11 = right->GetLabel("lab_zi11");
    for (int i = 0; i < 3; ++i) {
      m_pNewAttrIcon[i] = right->FindWnd("pic_wugong0" + std::to_string(i + 1));
      m_pNewAttrText[i] = right->FindWnd("lib_zi0" + std::to_string(i + 1));
    }
  }
  if (CSmUIXMLBase* lower = GetWindow("xia")) {
    m_pGol4 = lower->GetMenuItem("gol4");
    m_pPreviewSlot = lower->GetMenuItem("gol3");
    m_pBtInherit = lower->GetMenuItem("bt_shengpin");
    m_pLabMingzi1 = lower->GetLabel("lib_mingzi1");
    m_pLabMingzi2 = lower->GetLabel("lib_mingzi2");
  }
  // These children sit inside slots found above, so the lookups must follow the window blocks; a
  // missing slot leaves them null.
  m_pKeSheng = m_pWornSlot != nullptr ? getChildByName(m_pWornSlot, "pic_kesheng1") : nullptr;
  m_pMan = m_pWornSlot != nullptr ? getChildByName(m_pWornSlot, "pic_Man1") : nullptr;
  m_pLab8 = LabelIn(m_pGol4, "lib_8");
  m_pLab7 = LabelIn(m_pPreviewSlot, "lib_7");
  return true;
}

void CSmUIEquipComposeDlg::ShowDlg(bool show) {
  setVisible(show);
  // Emptied on hiding and on showing, so the first valid SetItem after a showing asks the server
  // again.
  for (std::vector<SGLItemInfo>& list : m_ItemLists) list.clear();
  if (!show) {
    m_RoleEquipDlg.setVisible(false);
    return;
  }
  SetNewItem(nullptr);
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  std::vector<SGLItemInfo>* worn = role != nullptr ? &role->GetEquipPanel_ItemList() : nullptr;
  if (worn != nullptr && !worn->empty()) {
    SetItem(&worn->front(), role->GetRoleAttrIndex());
  } else {
    ShowWornName(false);
  }
  m_RoleEquipDlg.ShowDlg();
}

// The role index selects one of six lists, so 6 is refused just like -1. A refused call clears the
// copy but does not redraw.
void CSmUIEquipComposeDlg::SetItem(const SGLItemInfo* item, int roleIndex) {
  if (item == nullptr || roleIndex < 0 || roleIndex >= kRoleCount) {
    m_EquipInfo.Clear();
    return;
  }
  // Clearing the id stops a preview made for the previous worn item from still counting as an
  // item.
  m_PreviewInfo.m_ItemID = kNoItemID;
  m_bSelected = 1;
  m_RoleIndex = roleIndex;
  m_EquipInfo = *item;
  // An empty list is the sole sign that nothing has arrived, so the request is repeated at each
  // call until the list has entries.
  if (m_ItemLists[static_cast<size_t>(roleIndex)].empty()) AskLinkedItems();
  Refresh();
}

void CSmUIEquipComposeDlg::AskLinkedItems() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return;
  SGLAskItemInfo request;
  for (const SGLItemInfo& worn : role->GetEquipPanel_ItemList()) {
    // The first id alone decides: 0xFFFFFFFF there leaves the item out. The others share one
    // request, three ids each, so two such items ask for six.
    if (worn.m_ComposeIDs[0] == 0xFFFFFFFF) continue;
    request.m_ExcelIDs.insert(request.m_ExcelIDs.end(),
                              {worn.m_ComposeIDs[0], worn.m_ComposeIDs[1], worn.m_ComposeIDs[3]});
  }
  if (!request.m_ExcelIDs.empty()) SendMsgClientToGameServer(NMSG_C_GS_AskItemInfo, request, false);
}

void CSmUIEquipComposeDlg::Refresh() {
  // Must come first, because it also blanks the worn slot and name drawn below. It empties the new
  // and preview slots too, which leaves the worn item alone on the page.
  ClearShow();
  if (m_pWornSlot != nullptr) SetItemIconInfo(m_pWornSlot, &m_EquipInfo, 0);
  if (m_pWornName != nullptr) {
    SetTTFLabelText(m_pWornName, "%s", m_EquipInfo.m_strName.c_str());
    // Needed because ShowWornName(false) may have hidden the label, and ClearShow empties its text
    // without changing its visibility.
    m_pWornName->setVisible(true);
  }
}

// Touches widgets only; the stored worn item and preview keep their values.
void CSmUIEquipComposeDlg::ClearShow() {
  for (int i = 0; i < 3; ++i) {
    SetShown(m_pAttrIcon[i], false);
    SetShown(m_pNewAttrIcon[i], false);
    SetShown(m_pAttrText[i], false);
    SetShown(m_pNewAttrText[i], false);
  }
  for (gx::GxMenuItem* slot : {m_pWornSlot, m_pNewSlot, m_pGol4, m_pPreviewSlot}) {
    if (slot != nullptr) SetItemIconInfo(slot, nullptr, 0);
  }
  for (CSmLabel* label : {m_pWornName, m_pLab7, m_pLab8, m_pLabZi11, m_pLabMingzi2, m_pLabMingzi1}) ClearLabel(label);
  for (gx::GxNode* node : {static_cast<gx::GxNode*>(m_pLab8), static_cast<gx::GxNode*>(m_pLab7), m_pKeSheng, m_pMan}) {
    SetShown(node, false);
  }
}

// Not symmetric: hiding also hides the attribute rows, while showing brings back the name alone.
void CSmUIEquipComposeDlg::ShowWornName(bool show) {
  if (!show) {
    for (int i = 0; i < 3; ++i) {
      SetShown(m_pAttrIcon[i], false);
      SetShown(m_pNewAttrIcon[i], false);
      SetShown(m_pAttrText[i], false);
      SetShown(m_pNewAttrText[i], false);
    }
  }
  SetShown(m_pWornName, show);
}

// Starts from the new item, so whatever is not overwritten below, such as its quality and
// attribute ids, stays its own.
SGLItemInfo CSmUIEquipComposeDlg::PreviewOf(const SGLItemInfo& worn, const SGLItemInfo& item) {
  SGLItemInfo preview = item;
  // The higher star level wins, and its value travels with it: worn 5 against 3 gives 5, worn 2
  // against 3 keeps 3 and the item's own value.
  if (preview.m_StarLevel < worn.m_StarLevel) {
    preview.m_StarLevel = worn.m_StarLevel;
    preview.m_StarValue1 = worn.m_StarValue1;
  }
  // The worn item's gems replace the item's own outright; they are not merged.
  preview.m_Gems = worn.m_Gems;
  const CRefineCustomTable& table = GetRefineCustomTable();
  // Each item's strengthening is turned into its total cost at its own quality, with level 0
  // costing nothing. The larger cost counts, not the sum: 500 and 800 give 800.
  const uint64_t wornCost = worn.m_StrengthenLevel != 0 ? table.GetTotalCost(worn.m_StrengthenLevel, worn.m_Quality) : 0;
  const uint64_t ownCost = item.m_StrengthenLevel != 0 ? table.GetTotalCost(item.m_StrengthenLevel, item.m_Quality) : 0;
  // Costs beyond 32 bits reach every level the table has.
  const uint64_t spent = std::min<uint64_t>(std::max(wornCost, ownCost), UINT32_MAX);
  // The cost is turned back into a level at the new item's quality, so the worn item's level does
  // not simply carry over.
  preview.m_StrengthenLevel = table.GetLevelByCost(static_cast<uint32_t>(spent), item.m_Quality);
  // The item's values already stand at its own level, so just the difference is added: from level
  // 3 to 7, a value of 100 growing by 6 becomes 100 + 4 * 6 = 124.
  const int levels = static_cast<int>(preview.m_StrengthenLevel) - static_cast<int>(item.m_StrengthenLevel);
  for (int i = kItemAttrSlots - 1; i >= 0; --i) {
    if (item.m_AttrID[i] == kEmptyAttrID) continue;
    // Unsigned arithmetic wraps where signed overflow would be undefined, and it still gives the
    // right result for a negative growth or level difference.
    preview.m_AttrValue[i] = static_cast<int>(static_cast<uint32_t>(item.m_AttrValue[i]) +
                                              static_cast<uint32_t>(item.m_AttrGrow[i]) * static_cast<uint32_t>(levels));
  }
  return preview;
}
