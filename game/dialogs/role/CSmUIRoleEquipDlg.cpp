/*
 * Shows the worn equipment of one line-up position in eight grids, with the role's figure, card
 * name and level, and passes a tapped item to the page the panel serves. m_DlgType names that
 * page: 0 is strengthening, 1 composing and 5 star raising. RefreshEquip redraws everything from
 * the role window's live item list and gives pages without a chosen item the first worn one. A tap
 * runs through OnGridClicked to HandToOwner, while the fashion grid leaves the frame for the
 * fashion dialog. BuildDlg must come before ShowDlg, because it fills the grid and label pointers
 * used throughout.
 */
#include "game/dialogs/role/CSmUIRoleEquipDlg.h"

#include <string>
#include <vector>

#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// These two of the eight grids are special: a tap on grid 6 opens the fashion dialog, and grid 7
// is disabled each time the panel is shown.
constexpr int kFashionGrid = 6;
constexpr int kLockedGrid = 7;
constexpr int kFigureStripZ = 3000;
constexpr int kPanelEffectZ = 10;
constexpr int kStandEffect = 285;
constexpr int kGridEffect = 293;
constexpr float kPanelFigureFootY = 20;

// The fashion dress returns to the tab of the page that opened it.
int FashionBackType(uint8_t dlgType) {
  switch (dlgType) {
    case 0:
      return 3;
    case 1:
      return 4;
    case 5:
      return 5;
    default:
      return -1;
  }
}

// This is the role window's own list and not a copy, so what SetGridItem writes to a record is
// seen there too.
std::vector<SGLItemInfo>* WornItems() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  return role != nullptr ? &role->GetEquipPanel_ItemList() : nullptr;
}

}  // namespace

CSmUIRoleEquipDlg::CSmUIRoleEquipDlg() { m_LastClickTime = {}; }

// The figure strip is a member held by value and also a child of the root window, so it has to
// leave the tree before it is destroyed with this object.
CSmUIRoleEquipDlg::~CSmUIRoleEquipDlg() {
  if (m_RolePicWnd.getParent() != nullptr) m_RolePicWnd.removeFromParentAndCleanup(true);
}

bool CSmUIRoleEquipDlg::BuildDlg() {
  if (!BuildByXml("ui_QiangHua_zuo.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", gx::gxSelector(&CSmUIRoleEquipDlg::OnCloseClicked));
  // One handler serves the whole range; it recovers the grid number from the sender's name.
  RegisterCallFuncRange("equip_grid_", gx::gxSelector(&CSmUIRoleEquipDlg::OnGridClicked), 0, kGridCount);
  m_p3DRole = GetImage("3d_role");
  // The image stays hidden and only marks where the figure strip goes.
  SetNodeShown(m_p3DRole, false);
  m_RolePicWnd.init();
  m_RolePicWnd.InitWithLayout("ui_rolePic_dlg.layout", 0);
  RegisterShowInheritNode(&m_RolePicWnd);
  GetRootWnd()->addChild(&m_RolePicWnd, kFigureStripZ);
  if (m_p3DRole != nullptr) m_RolePicWnd.setPosition(m_p3DRole->getPosition());
  m_RolePicWnd.setTouchEnabled(false);
  for (int i = 0; i < kGridCount; ++i) {
    m_pEquipGrid[i] = GetMenuItem("equip_grid_" + std::to_string(i));
    // Label names count from 1 while grids count from 0, so equip_grid_0 belongs with lab_Name_1.
    m_pGridName[i] = GetLabel("lab_Name_" + std::to_string(i + 1));
    TagEmptyHint(m_pEquipGrid[i]);
  }
  m_pNameLabel = GetLabel("label_name");
  m_pCardNameLabel = GetLabel("lbl_CardName");
  m_pLevelLabel = GetLabelBMFont("label_level");
  return true;
}

void CSmUIRoleEquipDlg::ShowDlg() {
  if (m_pEquipGrid[kLockedGrid] != nullptr) m_pEquipGrid[kLockedGrid]->setEnabled(false);
  setVisible(true);
  RefreshEquip();
  if (gx::GxNode* base = GetImage("pic_yuandi")) SetNodeEffect(base, kStandEffect, kPanelEffectZ, 0, -1, 0);
  for (int grid : {kFashionGrid, kLockedGrid}) {
    if (m_pEquipGrid[grid] != nullptr) SetNodeEffect(m_pEquipGrid[grid], kGridEffect, kPanelEffectZ, 0, -1, 0);
  }
}

// Closing passes -1 as the effect of the base picture, where ShowDlg had set kStandEffect.
void CSmUIRoleEquipDlg::OnCloseClicked() {
  HideTips();
  setVisible(false);
  if (gx::GxNode* base = GetImage("pic_yuandi")) SetNodeEffect(base, -1, kPanelEffectZ, 0, -1, 0);
}

void CSmUIRoleEquipDlg::HideTips() { if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.HideItemTips(); }

// The order matters: the figure and texts come first, then the grids are emptied and refilled, and
// last the frame's pages are brought into line. Without a line-up the panel is left as it was;
// without the frame it stops once the grids are filled.
void CSmUIRoleEquipDlg::RefreshEquip() {
  CSmBuddyMng* buddies = GetMyBuddyMng();
  if (buddies == nullptr || buddies->GetMaxLineupNum() == 0) return;
  CSmUIEquipStrongDlg* frame = GetEquipStrongDlg();
  RefreshRolePic();
  const SActBuddyInfo* buddy = buddies->GetBuddyInfoByPos(static_cast<uint8_t>(m_RolePos));
  SetRoleInfo(m_RolePos, buddy);
  if (buddy == nullptr) {
    if (frame != nullptr) ClearOwnerPage(*frame);
  } else {
    CSmUIBase* ui = GetUI();
    if (ui != nullptr && ui->m_UIFosterDlg.isVisible()) ui->m_UIFosterDlg.RefreshFosterInfo();
  }
  std::vector<SGLItemInfo>* worn = WornItems();
  // The list holds only worn items, so a grid whose item was taken off would keep its old icon
  // unless all are cleared first. Clearing before the null test also leaves the grids empty when
  // there is no role window.
  ClearGrids();
  if (worn == nullptr) return;
  // The loop takes references because SetGridItem writes to the record. A position outside 0 to 7
  // is refused there and skipped.
  for (SGLItemInfo& item : *worn) SetGridItem(&item, item.m_Pos);
  if (frame == nullptr) return;
  CSmUIRefineDlg* refine = frame->GetEquipRefineDlg();
  CSmUIEquipComposeDlg* compose = frame->GetEquipComposeDlg();
  CSmUIEquipUpStarDlg* upStar = frame->GetEquipUpStarDlg();
  // With nothing worn all three pages are reset, whichever type the panel has. The return also
  // protects the front() calls below, which need a list that is not empty.
  if (worn->empty()) {
    refine->ShowItemPanel(false);
    compose->ClearShow();
    upStar->SetActionEnabled(false);
    return;
  }
  // A page where an item was already chosen keeps it, so a refresh does not undo the player's
  // selection.
  if (refine->IsSelected() == 0) refine->SetRefineItem(&worn->front(), m_RolePos);
  if (compose->IsSelected() == 0) compose->SetItem(&worn->front(), m_RolePos);
  if (upStar->IsSelected() == 0) upStar->SetEquip(&worn->front(), 0);
}

void CSmUIRoleEquipDlg::RefreshRolePic() {
  // While the strip is in an action the figure is left alone, and this refresh does not come back
  // to it later.
  if (m_RolePicWnd.IsInAction()) return;
  m_RolePicWnd.setVisible(true);
  if (CSmUIXMLBase* page = m_RolePicWnd.GetCurShowWnd()) {
    gx::GxNode* picture = page->GetImage("pic_role");
    CSmBuddyMng* buddies = GetMyBuddyMng();
    const SActBuddyInfo* buddy =
        buddies != nullptr ? buddies->GetBuddyInfoByPos(static_cast<uint8_t>(m_RolePos)) : nullptr;
    const std::string name = buddy != nullptr ? buddy->m_strTexts[0] : std::string();
    if (picture != nullptr) picture->setZOrder(10);
    SetRolePic(m_RolePos, name, picture);
  }
  m_RolePicWnd.SetPreEnable(false);
  m_RolePicWnd.SetNextEnable(false);
  m_RolePicWnd.ResetPagePos();
}

// The figure is built from the own player's person and dressed by the player's m_ModelValue; the
// caller supplies only its name and the node to stand in. The result is false when there is no own
// player, no node or no new figure.
bool CSmUIRoleEquipDlg::SetRolePic(int /*pos*/, const std::string& name, gx::GxNode* node) {
  CSmScene* scene = GetScene();
  CSmPerson* self = scene != nullptr ? scene->GetSelfPlayer() : nullptr;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (self == nullptr || node == nullptr) return false;
  // The previous figure is found by its tag and removed, or each refresh would stack another one
  // on the node.
  if (gx::GxNode* old = node->getChildByTag(kFigureTag)) node->removeChild(old, true);
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return false;
  figure->BuildFromPerson(self);
  if (player != nullptr) figure->ChangeFashionDress(player->m_CharInfo.m_ModelValue, false);
  node->addChild(figure, 100, kFigureTag);
  figure->SetName("");
  // The figure is centred across the node, with its origin 20 above the lower edge.
  figure->setPosition(gx::GxPoint(node->getContentSize().width / 2, kPanelFigureFootY));
  figure->setName(name);
  m_pRoleFigure = figure;
  return true;
}

// False means there is no valid player data, and the labels are then untouched. An empty position
// is not a failure: card name and level are blanked and the result is true.
bool CSmUIRoleEquipDlg::SetRoleInfo(int /*pos*/, const SActBuddyInfo* buddy) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr || !player->m_CharInfo.IsValid()) return false;
  SetNodeShown(m_pNameLabel, false);
  if (buddy == nullptr) {
    SetLabelBMFontText(m_pLevelLabel, "%s", "");
    SetLabelText(m_pCardNameLabel, "%s", "");
    return true;
  }
  SetLabelText(m_pCardNameLabel, "%s", buddy->m_strTexts[1].c_str());
  SetLabelBMFontText(m_pLevelLabel, "%d", buddy->m_Level);
  return true;
}

// A null item empties the grid and brings back its empty mark, but leaves the name label alone, so
// ClearGrids blanks that itself. False means the grid number is outside 0 to 7 or the layout lacks
// that grid.
bool CSmUIRoleEquipDlg::SetGridItem(SGLItemInfo* item, int grid) {
  if (grid < 0 || grid >= kGridCount || m_pEquipGrid[grid] == nullptr) return false;
  if (item != nullptr) {
    item->m_BetterThanEquipped = false;
    // A record from beyond the eight positions has no name label.
    CSmLabel* name = item->m_Pos < kGridCount ? m_pGridName[item->m_Pos] : nullptr;
    if (name != nullptr) name->setColor(GetQualityColor(item->m_Quality));
    SetLabelText(name, "%s", item->m_strName.c_str());
  }
  SetItemIconInfo(m_pEquipGrid[grid], item, 0);
  // The mark is shown exactly when the grid has no item.
  SetNodeShown(m_pEquipGrid[grid]->getChildByTag(kEmptyMarkTag), item == nullptr);
  return true;
}

void CSmUIRoleEquipDlg::ClearGrids() {
  for (int grid = 0; grid < kGridCount; ++grid) {
    SetGridItem(nullptr, grid);
    if (m_pGridName[grid] != nullptr) m_pGridName[grid]->setString("");
  }
}

// A first tap hides open tips and then acts on the grid, while a quick second tap on the same grid
// only hides the tips.
void CSmUIRoleEquipDlg::OnGridClicked(gx::GxObject* sender) {
  auto* node = dynamic_cast<gx::GxNode*>(sender);
  if (node == nullptr) return;
  const int grid = GetNameIndex(node);
  gx::GxTimeValue now;
  gx::GxTime::getTimeOfDay(&now, nullptr);
  if (node == m_pLastClicked && gx::GxTime::elapsedMilliseconds(&m_LastClickTime, &now) < kDoubleTapMs) {
    HideTips();
    // Forgetting the grid makes a third quick tap count as a new first one.
    m_pLastClicked = nullptr;
    return;
  }
  m_pLastClicked = node;
  m_LastClickTime = now;
  HideTips();
  if (grid == kFashionGrid) {
    CSmUIBase* ui = GetUI();
    const int back = FashionBackType(m_DlgType);
    // The way back is set before the dialog opens, and only for page types that have one.
    if (ui != nullptr && back >= 0) ui->m_FashionDressDlg.SetBackType(back);
    if (CSmUIEquipStrongDlg* frame = GetEquipStrongDlg()) frame->ShowDlg(false);
    if (ui != nullptr) ui->m_FashionDressDlg.ShowDlg(true);
    return;
  }
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  const SGLItemInfo* item = role != nullptr ? role->GetItemByPos_EquipPanel(static_cast<uint16_t>(grid)) : nullptr;
  // A tap on an empty grid ends here, having only hidden the tips; the page keeps its current
  // item.
  if (item == nullptr) return;
  HandToOwner(*item);
  SetNodeShown(node->getChildByTag(kEmptyMarkTag), false);
}

// Resets just the page this panel serves, and only while that page is visible. RefreshEquip uses
// it when the line-up position has no companion.
void CSmUIRoleEquipDlg::ClearOwnerPage(CSmUIEquipStrongDlg& frame) {
  CSmUIRefineDlg* refine = frame.GetEquipRefineDlg();
  CSmUIEquipComposeDlg* compose = frame.GetEquipComposeDlg();
  CSmUIEquipUpStarDlg* upStar = frame.GetEquipUpStarDlg();
  if (m_DlgType == 0 && refine->isVisible()) refine->ShowItemPanel(false);
  if (m_DlgType == 1 && compose->isVisible()) compose->ClearShow();
  if (m_DlgType == 5 && upStar->isVisible()) upStar->SetActionEnabled(false);
}

// The item is a record in the role window's list. The strengthen and compose pages also get
// m_RolePos; the strengthen page derives the line-up value of its requests from it.
void CSmUIRoleEquipDlg::HandToOwner(const SGLItemInfo& item) {
  CSmUIEquipStrongDlg* frame = GetEquipStrongDlg();
  if (frame == nullptr) return;
  if (m_DlgType == 0) frame->GetEquipRefineDlg()->SetRefineItem(&item, m_RolePos);
  if (m_DlgType == 1) frame->GetEquipComposeDlg()->SetItem(&item, m_RolePos);
  if (m_DlgType == 5) frame->GetEquipUpStarDlg()->SetEquip(&item, 0);
}
