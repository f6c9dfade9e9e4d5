/*
 * Shows one worn item with its level, its first attribute before and after the next level, and the
 * silver needed against the silver owned. SetRefineItem is the centre: it copies the chosen record
 * into m_ItemNow, and the labels, the cost and the requests sent later all draw on that copy. The
 * choice comes from ShowDlg, from the equipment panel beside the page or from a server reply. The
 * selected flag set along with it tells the panel's refresh to leave the choice alone. BuildDlg
 * has to run first, as it looks up the nodes the other methods use.
 */
#include "game/dialogs/role/CSmUIRefineDlg.h"

#include <vector>

#include "game/data/CommonFunctions.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CurrencyText.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

namespace {

const gx::_gxColor3B kCostShortColour = {255, 0, 0};
const gx::_gxColor3B kCostPaidColour = {255, 255, 255};
constexpr int kIconMargin = 5;

const SActPlayerInfo* OwnPlayer() { return GetSceneHooks().GetPlayerInfo(); }

}  // namespace

CSmUIRefineDlg::CSmUIRefineDlg() = default;

// The equipment panel is a member held by value but also a child in the node tree. It is detached
// before the members are destroyed, or the parent would keep a pointer to a dead object.
CSmUIRefineDlg::~CSmUIRefineDlg() {
  if (m_RoleEquipDlg.getParent() != nullptr) m_RoleEquipDlg.removeFromParentAndCleanup(true);
}

bool CSmUIRefineDlg::BuildDlg() {
  if (!BuildByXml("ui_Refine_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_refine", gx::gxSelector(&CSmUIRefineDlg::OnRefineClicked));
  RegisterCallFunc("bt_refineFast", gx::gxSelector(&CSmUIRefineDlg::OnRefineFastClicked));
  RegisterCallFunc("bt_selequip", gx::gxSelector(&CSmUIRefineDlg::OnSelEquipClicked));
  m_pPinZhen = GetImage("pic_attr_PinZhen");
  m_pItemPic = GetImage("pic_item");
  m_pItemFrame = GetImage("pic_attr_item_frame");
  // These two are looked up inside the background window, so they stay null when it is absent;
  // later code tests them for null.
  if (CSmUIXMLBase* back = GetWindow("pic_back_Ground")) {
    m_pAttrIcon = back->FindWnd("pic_attr_0");
    m_pAttrArrow = back->FindWnd("pic_Addattr_0");
  }
  m_pEquipName = GetLabel("label_equipName");
  m_pAttrNow = GetLabelBMFont("label_now_attr_0");
  m_pAttrNext = GetLabelBMFont("label_level_attr_0");
  m_pEquipLevel = GetLabelBMFont("label_EquipLevel");
  m_pMoney = GetLabelBMFont("label_now_attr_1");
  m_pCost = GetLabelBMFont("label_level_attr_1");
  m_pChildAnchor = GetLabel("lab_DingWei_zuo");
  m_RoleEquipDlg.BuildDlg();
  // Type 0 makes the panel hand a tapped item to the strengthen page, through HandToOwner.
  m_RoleEquipDlg.SetDlgType(0);
  if (m_pChildAnchor != nullptr) m_pChildAnchor->addChild(&m_RoleEquipDlg);
  // Keys are the attribute kinds found in a record's m_AttrID slots.
  m_AttrIcons = {{0, "set:NewCommon_01 image:pic_hp"},
                 {1, "set:NewCommon_01 image:pic_AP"},
                 {2, "set:NewCommon_01 image:pic_MAP"},
                 {3, "set:NewCommon_01 image:pic_DP"},
                 {4, "set:NewCommon_01 image:pic_MDP"}};
  return true;
}

void CSmUIRefineDlg::ShowDlg(bool show) {
  setVisible(show);
  if (!show) {
    m_RoleEquipDlg.setVisible(false);
    return;
  }
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  std::vector<SGLItemInfo>* worn = role != nullptr ? &role->GetEquipPanel_ItemList() : nullptr;
  if (worn == nullptr || worn->empty()) {
    ShowItemPanel(false);
    // Clearing the item makes the strengthen buttons answer that there is nothing to strengthen
    // instead of acting on the previous item.
    SetRefineItem(nullptr, 0);
  } else {
    SetRefineItem(&worn->front(), role->GetRoleAttrIndex());
  }
  // The panel comes after the item is chosen: its refresh gives the first worn item only to a page
  // with nothing selected, and SetRefineItem has just set that flag.
  m_RoleEquipDlg.ShowDlg();
}

// The two directions differ. Hiding also takes away the attribute line, but showing does not bring
// it back, because only SetRefineItem knows whether the item has an attribute to show.
void CSmUIRefineDlg::ShowItemPanel(bool show) {
  if (!show) {
    for (gx::GxNode* node : {m_pAttrIcon, m_pAttrArrow, static_cast<gx::GxNode*>(m_pAttrNow),
                             static_cast<gx::GxNode*>(m_pAttrNext)}) {
      SetNodeShown(node, false);
    }
  }
  for (gx::GxNode* node : {m_pPinZhen, m_pItemPic, m_pItemFrame, static_cast<gx::GxNode*>(m_pEquipName),
                           static_cast<gx::GxNode*>(m_pEquipLevel), static_cast<gx::GxNode*>(m_pMoney),
                           static_cast<gx::GxNode*>(m_pCost)}) {
    SetNodeShown(node, show);
  }
}

// A null item clears just the id. The rest of the old record, the role index and the selected flag
// stay, so code must test the id before relying on other fields of m_ItemNow.
void CSmUIRefineDlg::SetRefineItem(const SGLItemInfo* item, int roleIndex) {
  if (item == nullptr) {
    m_ItemNow.m_ItemID = kNoItemID;
    return;
  }
  SetSelected(1);
  m_nRoleIndex = roleIndex;
  // The record is copied because callers pass pointers into the role window's list, which may
  // change while the page is open.
  m_ItemNow = *item;
  if (m_pItemFrame != nullptr) SetItemIconInfo(m_pItemFrame, &m_ItemNow, 0);
  SetTTFLabelText(m_pEquipName, "%s", m_ItemNow.m_strName.c_str());
  SetLabelBMFontText(m_pEquipLevel, "%d", m_ItemNow.m_StrengthenLevel);
  ShowItemPanel(true);
  // The attribute line is hidden first, so an item whose slots are all empty does not keep the
  // line of the item before it.
  for (gx::GxNode* node : {m_pAttrIcon, m_pAttrArrow, static_cast<gx::GxNode*>(m_pAttrNow),
                           static_cast<gx::GxNode*>(m_pAttrNext)}) {
    SetNodeShown(node, false);
  }
  // Only the first filled slot is shown; the break ends the search there. With slot 0 empty and
  // slot 1 holding value 120 and growth 8, the labels read 120 and 128.
  for (size_t slot = 0; slot < m_ItemNow.m_AttrID.size(); ++slot) {
    const uint8_t kind = m_ItemNow.m_AttrID[slot];
    if (kind == kEmptyAttrID) continue;
    const auto icon = m_AttrIcons.find(kind);
    if (m_pAttrIcon != nullptr) {
      SetNodeGUIImage(m_pAttrIcon, icon != m_AttrIcons.end() ? icon->second : std::string(), 0, kIconMargin);
    }
    const int value = m_ItemNow.m_AttrValue[slot];
    SetLabelBMFontText(m_pAttrNow, "%d", value);
    SetLabelBMFontText(m_pAttrNext, "%d", value + m_ItemNow.m_AttrGrow[slot]);
    for (gx::GxNode* node : {m_pAttrIcon, m_pAttrArrow, static_cast<gx::GxNode*>(m_pAttrNow),
                             static_cast<gx::GxNode*>(m_pAttrNext)}) {
      SetNodeShown(node, true);
    }
    break;
  }
  if (const char* silver = GetPlayerCurrencyText(eCurrency_Money)) SetLabelBMFontText(m_pMoney, "%s", silver);
  // This has to follow the copy into m_ItemNow, from which the cost is worked out.
  RefreshCost();
}

// The cost depends on the record's m_Value2 alone; the level shown on the page does not enter
// here.
long long CSmUIRefineDlg::CostOf(const SGLItemInfo& item) { return RefineCost(item.m_Value2); }

void CSmUIRefineDlg::RefreshCost() {
  if (m_pCost == nullptr) return;
  const long long cost = CostOf(m_ItemNow);
  // Only the colour reflects the shortage. The refusal itself is made in OnRefineClicked, with the
  // same HasSilverFor test on the same cost.
  m_pCost->setColor(HasSilverFor(OwnPlayer(), cost) ? kCostPaidColour : kCostShortColour);
  SetLabelBMFontText(m_pCost, "%lld", cost);
}

void CSmUIRefineDlg::RefreshMoney() {
  const char* silver = GetPlayerCurrencyText(eCurrency_Money);
  if (silver == nullptr || m_pMoney == nullptr) return;
  SetLabelBMFontText(m_pMoney, "%s", silver);
  // The label is switched off and on again after the new text and so ends up shown, even if it was
  // hidden before.
  m_pMoney->setVisible(false);
  m_pMoney->setVisible(true);
}

// While no player data is there, the level counts as 0.
int CSmUIRefineDlg::ShownLevel() const {
  const SActPlayerInfo* player = OwnPlayer();
  return player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 0;
}

bool CSmUIRefineDlg::CanRaiseLevel(uint8_t n) const {
  return CanRaiseRefineLevel(m_ItemNow.m_StrengthenLevel, n, ShownLevel());
}

// Items are told apart by id, so the one on the page is skipped even though m_ItemNow is a copy.
// The first other item that can still be raised ends the search.
bool CSmUIRefineDlg::HasOtherRefinableEquip() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return false;
  const int level = ShownLevel();
  for (const SGLItemInfo& item : role->GetEquipPanel_ItemList()) {
    if (item.m_ItemID != m_ItemNow.m_ItemID && CanRaiseRefineLevel(item.m_StrengthenLevel, 0, level)) return true;
  }
  return false;
}

void CSmUIRefineDlg::HideItemTips() { if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.HideItemTips(); }

void CSmUIRefineDlg::ShowItemTips(const SGLItemInfo& item, gx::GxNode* opener) {
  // View only: the tip of a worn item stands right of the page, any other left.
  if (CSmUIBase* ui = GetUI()) {
    ui->m_ItemTips.ShowItemTipBelow(item, ITEM_TIP_VIEW, opener,
                                    IsEquipPanel(item.m_Panel) ? g_TipPosRightTop : g_TipPosLeftTop);
  }
}
