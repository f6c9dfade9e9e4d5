/*
 * Runs the display side of the inlay page: it finds the layout's widgets, draws the holes of the
 * chosen equipment and previews a picked gem with its fee and carving text. The equipment copy,
 * the current hole and the picked gem's id carry the state. A click on an empty hole and a pick in
 * the gem list may come in either order; both settle the current hole and end in RefreshInlayInfo,
 * which reads all three. BuildDlg has to run first, because it fills the widget pointers.
 */
#include "game/dialogs/role/CSmUIEquipAdornDlg.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

const gx::_gxColor3B kInlayFeePaid = {255, 255, 255};
const gx::_gxColor3B kInlayFeeShort = {255, 0, 0};

}  // namespace

CSmUIEquipAdornDlg::CSmUIEquipAdornDlg() { SetTouchEnable(true); }

// The gem list is a member, not a heap node, yet it hangs below a label of the layout. It must
// leave that parent before the member is destroyed, or the node tree would keep a pointer to a
// dead object.
CSmUIEquipAdornDlg::~CSmUIEquipAdornDlg() {
  if (m_GemSel.getParent() != nullptr) m_GemSel.removeFromParentAndCleanup(true);
}

bool CSmUIEquipAdornDlg::BuildDlg() {
  if (!BuildByXml("ui_Equipadorn.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pChildLabel = GetLabel("lab_child");
  m_GemSel.BuildDlg();
  if (m_pChildLabel != nullptr) m_pChildLabel->addChild(&m_GemSel);
  static const char* const kHoleButtons[kHoles] = {"gol2", "gol3", "gol4"};
  for (int i = 0; i < kHoles; ++i) {
    m_pHoleButton[i] = GetMenuItem(kHoleButtons[i]);
    // The names are offset against each other: hole 0 is button "gol2" with icon "pic_gem_0", hole
    // 2 is "gol4" with "pic_gem_2". The icon is searched below its own button, so a missing button
    // leaves both pointers null.
    if (m_pHoleButton[i] != nullptr) m_pHoleGemIcon[i] = getChildByName(m_pHoleButton[i], "pic_gem_" + std::to_string(i));
    m_pHoleImage[i] = FindWnd("pic_" + std::to_string(i));
  }
  m_pLeftButton = GetMenuItem("bt_left");
  m_pRightButton = GetMenuItem("bt_right");
  m_pActionButton = GetMenuItem("bt_shengpin");
  RegisterCallFunc("bt_shengpin", gx::gxSelector(&CSmUIEquipAdornDlg::OnActionClicked));
  RegisterCallFunc("gol2", gx::gxSelector(&CSmUIEquipAdornDlg::OnHole0Clicked));
  RegisterCallFunc("gol3", gx::gxSelector(&CSmUIEquipAdornDlg::OnHole1Clicked));
  RegisterCallFunc("gol4", gx::gxSelector(&CSmUIEquipAdornDlg::OnHole2Clicked));
  RegisterCallFunc("bt_left", gx::gxSelector(&CSmUIEquipAdornDlg::OnLeftClicked));
  RegisterCallFunc("bt_right", gx::gxSelector(&CSmUIEquipAdornDlg::OnRightClicked));
  m_pComboLabel = GetLabel("lib_mingzi2");
  m_pComboTitle = GetLabel("lib_zi11");
  m_pFeeLabel = GetLabel("lib_mingzi1");
  m_pFeeTitle = GetLabel("lib_zi1");
  RegisterCallFunc("Bt_AdornEquip", gx::gxSelector(&CSmUIEquipAdornDlg::OnChooseEquipClicked));
  if (gx::GxMenuItem* equip = GetMenuItem("Bt_AdornEquip")) m_pEquipIcon = getChildByName(equip, "pic_gem_21");
  if (m_pActionButton != nullptr) {
    m_pInlayCaption = getChildByName(m_pActionButton, "pic_hecheng");
    m_pTakeOffCaption = getChildByName(m_pActionButton, "pic_takeoff");
  }
  m_pMoneyImage = FindWnd("pic_money");
  return true;
}

// The equipment copy is dropped on hiding as well as on showing, so a hidden page has no
// equipment. RefreshDlg comes through here too and therefore also loses the chosen equipment.
void CSmUIEquipAdornDlg::ShowDlg(bool show) {
  m_GemSel.ShowDlg(show, 0, CSmGemSelDlg::kComposeMode);
  setVisible(show);
  m_Equip.Clear();
  if (!show) return;
  SetNodeShown(m_pActionButton, false);
  SetEquip(nullptr);
  SetNodeShown(m_pLeftButton, false);
  SetNodeShown(m_pRightButton, false);
  m_CurHole = kNoHole;
}

void CSmUIEquipAdornDlg::ResetDlg() {
  ClearHoles();
  m_GemSel.ShowDlg(true, 0, CSmGemSelDlg::kComposeMode);
  SetEquip(nullptr);
}

// The range test also absorbs kNoHole (0xFF), so callers can pass a hole number without checking
// it first.
void CSmUIEquipAdornDlg::SetHoleHint(uint8_t hole, bool on) {
  if (hole >= kHoles || m_pHoleButton[hole] == nullptr) return;
  SetNodeEffect(m_pHoleButton[hole], on ? kHoleHintEffect : -1, kHintZOrder, 0, kHintTag, 0);
}

void CSmUIEquipAdornDlg::ClearHoleIcon(uint8_t hole) {
  if (hole < kHoles && m_pHoleGemIcon[hole] != nullptr) SetItemIconInfo(m_pHoleGemIcon[hole], nullptr, 0);
}

// Leaves m_CurHole alone; SetEquip resets that itself. The buttons stay disabled until SetEquip is
// given an item.
void CSmUIEquipAdornDlg::ClearHoles() {
  for (uint8_t i = 0; i < kHoles; ++i) {
    if (m_pHoleButton[i] == nullptr) continue;
    SetHoleHint(i, false);
    ClearHoleIcon(i);
    m_pHoleButton[i]->setEnabled(false);
  }
  m_SelGemID = CSmGemSelDlg::kNoGem;
  SetNodeShown(m_pActionButton, false);
  m_GemSel.ClearSelected();
}

void CSmUIEquipAdornDlg::SetEquip(const SGLItemInfo* item) {
  m_CurHole = kNoHole;
  if (item != nullptr) {
    m_Equip = *item;
  } else {
    m_Equip.Clear();
  }
  ClearHoles();
  // Has to follow ClearHoles, which forgets the picked gem; otherwise the fee and carving text
  // would still belong to the gem picked for the previous equipment.
  RefreshInlayInfo();
  if (m_pEquipIcon != nullptr) SetItemIcon(-1, m_pEquipIcon, 0, false, true);
  gx::GxMenuItem* chooseButton = GetMenuItem("Bt_AdornEquip");
  if (item == nullptr) {
    if (chooseButton != nullptr) SetNodeEffect(chooseButton, kEquipHintEffect, kHintZOrder, 0, kHintTag, 0);
    return;
  }
  if (chooseButton != nullptr) SetNodeEffect(chooseButton, -1, kHintZOrder, 0, kHintTag, 0);
  if (m_pEquipIcon != nullptr) SetItemIcon(static_cast<int>(m_Equip.m_Icon), m_pEquipIcon, 0, false, true);
  // Counts down from three for each inlaid gem drawn: gems in holes 0 and 2 leave 1, so the list
  // is asked for a pick; three gems leave 0 and it is not.
  int free = kHoles;
  for (uint8_t i = 0; i < kHoles; ++i) {
    if (m_pHoleButton[i] == nullptr) continue;
    m_pHoleButton[i]->setEnabled(true);
    SetHoleHint(i, true);
    for (const SGLEquipGemInfo& entry : m_Equip.m_Gems) {
      // An entry names its hole in m_Byte1 and its state in m_Byte2, so its position in m_Gems
      // does not matter.
      if (entry.m_Byte2 != kHoleInlaid || entry.m_Byte1 != i) continue;
      SetHoleHint(i, false);
      if (m_pHoleGemIcon[i] != nullptr) SetItemIcon(static_cast<int>(entry.m_Icon), m_pHoleGemIcon[i], 0, false, true);
      --free;
    }
  }
  if (free > 0) m_GemSel.SetPickCount(1, CSmGemSelDlg::kInlayMode, true);
}

// Counts entries whose state is exactly kHoleOpen, whereas SetEquip and OnGemSelected treat any
// state other than kHoleInlaid as free.
int CSmUIEquipAdornDlg::GetFreeHoleCount() const {
  if (!IsHaveAdornEquip()) return 0;
  int free = 0;
  for (const SGLEquipGemInfo& entry : m_Equip.m_Gems) free += entry.m_Byte2 == kHoleOpen ? 1 : 0;
  return free;
}

bool CSmUIEquipAdornDlg::IsHoleInlaid(uint8_t hole) const {
  if (!IsHaveAdornEquip()) return false;
  for (const SGLEquipGemInfo& entry : m_Equip.m_Gems) {
    if (entry.m_Byte1 == hole && entry.m_Byte2 == kHoleInlaid) return true;
  }
  return false;
}

// The money picture is not part of this group; RefreshInlayInfo and OnHoleClicked switch it
// separately.
void CSmUIEquipAdornDlg::ShowInlayInfo(bool show) {
  for (gx::GxNode* node : {static_cast<gx::GxNode*>(m_pFeeLabel), static_cast<gx::GxNode*>(m_pComboTitle),
                           static_cast<gx::GxNode*>(m_pFeeTitle), static_cast<gx::GxNode*>(m_pComboLabel)}) {
    SetNodeShown(node, show);
  }
}

// A second click on the current hole stops after removing its hint. Moving from empty hole 0 to
// hole 2 wipes the preview icon in 0 and restores its hint, while an inlaid gem in the hole being
// left keeps its icon.
void CSmUIEquipAdornDlg::OnHoleClicked(uint8_t hole) {
  if (!IsHaveAdornEquip()) return;
  SetHoleHint(hole, false);
  if (m_CurHole == hole) return;
  if (m_CurHole < kHoles && !IsHoleInlaid(m_CurHole)) {
    // A gem shown there only as a preview goes away.
    ClearHoleIcon(m_CurHole);
    SetHoleHint(m_CurHole, true);
  }
  m_CurHole = hole;
  // Both captions go off first, so that just the one matching the hole's state is turned on below.
  SetNodeShown(m_pInlayCaption, false);
  SetNodeShown(m_pTakeOffCaption, false);
  SetNodeShown(m_pActionButton, true);
  if (!IsHoleInlaid(hole)) {
    m_GemSel.SetPickCount(1, CSmGemSelDlg::kInlayMode, true);
    SetNodeShown(m_pInlayCaption, true);
    RefreshInlayInfo();
    return;
  }
  SetNodeShown(m_pTakeOffCaption, true);
  ShowInlayInfo(false);
  SetNodeShown(m_pMoneyImage, false);
  m_GemSel.ResetRows();
}

// The gem is looked up by id at each use rather than kept as a pointer into the bag. Callers must
// expect null, for instance when there is no role window.
SGLItemInfo* CSmUIEquipAdornDlg::PickedGem() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  return role != nullptr ? role->GetItemByID_ItemPanel(m_SelGemID) : nullptr;
}

void CSmUIEquipAdornDlg::OnGemSelected(unsigned long long id) {
  m_SelGemID = id;
  const SGLItemInfo* gem = PickedGem();
  if (gem == nullptr || !IsHaveAdornEquip()) return;
  SetNodeShown(m_pTakeOffCaption, false);
  SetNodeShown(m_pActionButton, true);
  SetNodeShown(m_pInlayCaption, true);
  uint8_t firstFree = kNoHole;
  for (const SGLEquipGemInfo& entry : m_Equip.m_Gems) {
    if (entry.m_Byte2 == kHoleInlaid) continue;
    firstFree = entry.m_Byte1;
    break;
  }
  // An empty hole chosen earlier is kept; otherwise the gem goes to the first entry not inlaid.
  // With hole 0 filled, hole 1 open and 0 current, the gem moves to 1. If all are filled,
  // firstFree is still kNoHole and no preview is drawn.
  if (m_CurHole >= kHoles || IsHoleInlaid(m_CurHole)) m_CurHole = firstFree;
  if (m_CurHole >= kHoles) return;
  if (m_pHoleGemIcon[m_CurHole] != nullptr) {
    SetItemIcon(static_cast<int>(gem->m_Icon), m_pHoleGemIcon[m_CurHole], 0, false, true);
  }
  SetHoleHint(m_CurHole, false);
  RefreshInlayInfo();
}

// The id is not read, as the page tracks a single pick. m_CurHole is reset after the icon and hint
// calls that need it; the next pick then chooses its own hole.
void CSmUIEquipAdornDlg::OnGemDeselected(unsigned long long) {
  m_SelGemID = CSmGemSelDlg::kNoGem;
  if (m_CurHole < kHoles) {
    ClearHoleIcon(m_CurHole);
    SetHoleHint(m_CurHole, true);
    ShowInlayInfo(false);
    m_CurHole = kNoHole;
  }
  SetNodeShown(m_pTakeOffCaption, false);
  SetNodeShown(m_pActionButton, false);
  SetNodeShown(m_pInlayCaption, false);
}

// The "无" and "0" texts are written first, so they stand when no picked gem is found.
void CSmUIEquipAdornDlg::RefreshInlayInfo() {
  ShowInlayInfo(true);
  SetNodeShown(m_pMoneyImage, true);
  const SGLItemInfo* gem = PickedGem();
  if (m_pComboLabel != nullptr) SetTTFLabelText(m_pComboLabel, "%s", UTF8ToGB18030("无").c_str());
  if (m_pFeeLabel != nullptr) SetTTFLabelText(m_pFeeLabel, "%s", "0");
  if (gem == nullptr) return;
  // OnActionClicked tests this same element before sending, so the fee shown and the fee checked
  // must stay the same field.
  const uint32_t fee = gem->m_FiveValues[4];
  if (m_pFeeLabel != nullptr) {
    SetTTFLabelText(m_pFeeLabel, "%u", fee);
    // The colour is just a warning: the action button stays usable, and OnActionClicked refuses
    // when the silver falls short.
    m_pFeeLabel->setColor(HasSilverFor(GetSceneHooks().GetPlayerInfo(), fee) ? kInlayFeePaid : kInlayFeeShort);
  }
  const std::string combo = CarveAttrText(*gem, IsHaveAdornEquip() ? &m_Equip : nullptr, m_CurHole);
  if (m_pComboLabel != nullptr) SetTTFLabelText(m_pComboLabel, "%s", combo.c_str());
}
