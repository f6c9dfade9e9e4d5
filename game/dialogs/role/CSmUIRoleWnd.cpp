// The role window's building, visibility, page switches and the accessors
// other dialogs use.
#include "game/dialogs/role/CSmUIRoleWnd.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// These two pointers only record which window is which; they own nothing. The constructor claims
// the own place for the first window made, SetCheckRoleInfo moves a window from the own place to
// the inspect place, and the destructor clears whichever names the dying window. The own place is
// filled nowhere else, so clearing a window's inspect flag does not bring it back there.
CSmUIRoleWnd* g_pCheckRoleWnd = nullptr;
CSmUIRoleWnd* g_pOwnRoleWnd = nullptr;

constexpr int kFightPowerEffect = 289;
constexpr int kMoneyEffect = 288;
constexpr int kSlotEffect = 293;

}  // namespace

// Works once per slot: a child that already has the tag ends the search, so a second call cannot
// tag another one. A slot without children may have a null child array, which the loop condition
// checks.
void TagEmptyHint(gx::GxNode* slot) {
  if (slot == nullptr || slot->getChildByTag(CSmUIRoleWnd::kEmptyMarkTag) != nullptr) return;
  gx::GxArray* children = slot->getChildren();
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
    if (GetWndKind(child) != 0) {
      child->setTag(CSmUIRoleWnd::kEmptyMarkTag);
      return;
    }
  }
}

CSmUIRoleWnd* GetCheckRoleWnd() { return g_pCheckRoleWnd; }
CSmUIRoleWnd* GetOwnRoleWnd() { return g_pOwnRoleWnd; }

CSmUIRoleWnd::CSmUIRoleWnd() {
  SetTouchEnable(true);
  // The inspect flag is still 0 here, so a new window counts as the own one if that place is free;
  // a later SetCheckRoleInfo call can give the place up again.
  if (g_pOwnRoleWnd == nullptr) g_pOwnRoleWnd = this;
}

CSmUIRoleWnd::~CSmUIRoleWnd() {
  // The comparisons keep the destruction of one window from wiping the entry of another.
  if (g_pCheckRoleWnd == this) g_pCheckRoleWnd = nullptr;
  if (g_pOwnRoleWnd == this) g_pOwnRoleWnd = nullptr;
  // The members leave the node tree before they go.
  for (gx::GxNode* member : {static_cast<gx::GxNode*>(&m_cRoleSubWndFoster),
                             static_cast<gx::GxNode*>(&m_cRoleSubWndAttr), static_cast<gx::GxNode*>(&m_cRolePicWnd)}) {
    // These members are held by value, and C++ destroys them before the base class destructor
    // runs, so a tree still pointing at them would reach dead nodes. The parent is null when
    // BuildDlg never ran or stopped early.
    if (member->getParent() != nullptr) member->removeFromParentAndCleanup(true);
  }
}

// A non-zero value replaces any inspect window registered before. Zero unregisters this window
// only if it is the registered one.
void CSmUIRoleWnd::SetCheckRoleInfo(int check) {
  m_nCheckRoleInfo = check;
  if (check != 0) {
    g_pCheckRoleWnd = this;
    if (g_pOwnRoleWnd == this) g_pOwnRoleWnd = nullptr;
  } else if (g_pCheckRoleWnd == this) {
    g_pCheckRoleWnd = nullptr;
  }
}

template <class Page>
bool CSmUIRoleWnd::AddSubWnd(Page& page, const char* failText) {
  // A page joins the tree only after its own layout was built, so a failed page leaves nothing
  // behind under the root.
  if (!page.BuildDlg()) {
    gx::GxLog("%s", failText);
    return false;
  }
  // Both pages stand where the layout's right frame is.
  const gx::GxNode* right = FindWnd("right_BianKuang");
  GetRootWnd()->addChild(&page, kSubWndZ);
  page.setPosition(right != nullptr ? right->getPosition() : gx::GxPoint(0, 0));
  page.setAnchorPoint(gx::GxPoint(0, 0));
  page.setVisible(false);
  return true;
}

// The layout comes first because every lookup below reads from it. m_pWndAttr is set only after
// both pages were added, and the Show…Page methods test it, so they do nothing after a failure up
// to that point.
bool CSmUIRoleWnd::BuildDlg() {
  if (!BuildByXml("ui_role_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  if (!AddSubWnd(m_cRoleSubWndAttr, "BuildByXml CSmUIRoleWnd m_cRoleSubWndAttr failed!") ||
      !AddSubWnd(m_cRoleSubWndFoster, "BuildByXml CSmUIRoleWnd m_cRoleSubWndFoster failed!")) {
    return false;
  }

  RegisterCallFunc("close_bt", gx::gxSelector(&CSmUIRoleWnd::OnCloseClicked));
  RegisterCallFuncRange("equip_grid_", gx::gxSelector(&CSmUIRoleWnd::OnEquipGridClicked), 0, kSlotCount);
  m_pWndAttr = GetWindow("wnd_attr");
  if (m_pWndAttr == nullptr) return false;
  m_p3DRole = m_pWndAttr->GetImage("3d_role");
  // The picture only marks a place: it is hidden, and its position is given to the figure strip
  // below.
  SetNodeShown(m_p3DRole, false);

  m_cRolePicWnd.init();
  m_cRolePicWnd.InitWithLayout("ui_rolePic_dlg.layout", 0);
  RegisterShowInheritNode(&m_cRolePicWnd);
  m_pWndAttr->addChild(&m_cRolePicWnd, kFigureStripZ);
  if (m_p3DRole != nullptr) m_cRolePicWnd.setPosition(m_p3DRole->getPosition());
  m_cRolePicWnd.SetHandlerAndCallFunc(this, gx::gxSelector(&CSmUIRoleWnd::RefreshRoleFigures), nullptr, nullptr);
  m_cRolePicWnd.setTouchEnabled(false);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    m_pEquipGrid[slot] = m_pWndAttr->GetMenuItem("equip_grid_" + std::to_string(slot));
    m_pEquipName[slot] = m_pWndAttr->GetLabel("lab_EquipName" + std::to_string(slot));
    // Tagging has to precede the slot effects added further down, so that the search meets only
    // what the layout put into the slot.
    TagEmptyHint(m_pEquipGrid[slot]);
  }
  BuildBagPage();

  ResetNodeEffect(m_pWndAttr->GetImage("pic_yuandi"), kStandCircleEffect, kNodeEffectZ, kEffectTag);
  ResetNodeEffect(m_pWndAttr->GetLabel("zhandouli"), kFightPowerEffect, kNodeEffectZ, kEffectTag);
  ResetNodeEffect(GetImage("pic_jinzi"), kMoneyEffect, kNodeEffectZ, kEffectTag);
  ResetNodeEffect(GetImage("pic_yinzi"), kMoneyEffect, kNodeEffectZ, kEffectTag);
  for (int slot : {6, 7}) {
    if (m_pEquipGrid[slot] != nullptr) SetNodeEffect(m_pEquipGrid[slot], kSlotEffect, kNodeEffectZ, 0, -1, 0);
  }
  return true;
}

// Hiding goes through here whatever page was open, so this is where the return to the ranking
// board or arena happens, and CloseDlg needs no code for it.
void CSmUIRoleWnd::setVisible(bool visible) {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UICommonBgDlg.ShowBg(visible, false);
    // The inspect window has no toggle to offer: its close button leads back.
    if (visible && m_nCheckRoleInfo != 0) ui->m_UIMainUp.SetBarHidden(true, true);
  }
  if (!visible) {
    // The inspect window's flags, whichever window hides.
    if (CSmUIRoleWnd* check = GetCheckRoleWnd()) {
      if (check->m_bNeedBackBoardWnd) {
        // The flag is cleared before the board is shown, so a role window hidden during that call
        // does not open the board a second time. The arena flag below works the same way, and with
        // both set both windows open.
        check->m_bNeedBackBoardWnd = false;
        if (CSmUIBase* ui = GetUI()) ui->m_UICreditBaord.ShowBoard();
      }
      if (check->m_bNeedBackGymkhanaWnd) {
        check->m_bNeedBackGymkhanaWnd = false;
        if (CSmUIBase* ui = GetUI()) ui->m_UIGymkhana.setVisible(true);
      }
    }
  }
  SetNodeShown(GetMenuItem("close_bt"), m_nCheckRoleInfo != 0);
  CSmUIXMLBase::setVisible(visible);
  // Either window shown turns the bar's toggle into its Close.
  if (CSmUIBase* ui = GetUI(); ui != nullptr && visible) ui->m_UIMainUp.ShowCloseButton();
}

void CSmUIRoleWnd::CloseDlg() {
  HideItemTips();
  setVisible(false);
}

// The role area stays shown on every page. The attribute and foster pages stand at the same spot,
// so callers set at most one of the two, and neither together with the bag.
void CSmUIRoleWnd::ShowPage(bool bag, bool attr, bool foster) {
  SetNodeShown(GetImage("pic_Ren"), !bag);
  SetNodeShown(GetImage("pic_Bao"), bag);
  SetNodeShown(m_pWndAttr, true);
  SetNodeShown(m_pWndPackage, bag);
  m_cRoleSubWndAttr.setVisible(attr);
  m_cRoleSubWndFoster.setVisible(foster);
}

void CSmUIRoleWnd::ShowRolePage() {
  if (m_pWndAttr == nullptr) return;
  ShowPage(false, true, false);
  setVisible(true);
}

void CSmUIRoleWnd::ShowBagPage() {
  if (m_pWndAttr == nullptr) return;
  ShowPage(true, false, false);
  // Clamps the role index again and redraws the role, in case the line-up changed since the last
  // display.
  UpdateAttrIndex();
  setVisible(true);
}

void CSmUIRoleWnd::ShowFosterPage() {
  if (m_pWndAttr == nullptr) return;
  ShowPage(false, false, true);
  setVisible(true);
}

// The choice is made on each call, so a change of the inspect flag takes effect at once and
// callers should not keep the result across one.
CSmBuddyMng* CSmUIRoleWnd::GetCurBuddyMng() const {
  return m_nCheckRoleInfo != 0 ? GetCheckBuddyMng() : GetMyBuddyMng();
}

// With a line-up of 5 places the indexes 0 to 4 pass, while -1 and 5 fail. A missing companion
// manager also counts as no role.
bool CSmUIRoleWnd::HasRole() const {
  const CSmBuddyMng* buddies = GetCurBuddyMng();
  return buddies != nullptr && m_nAttrIndex >= 0 && m_nAttrIndex < buddies->GetMaxLineupNum();
}

uint8_t CSmUIRoleWnd::GetRoleGridIndex() {
  const CSmBuddyMng* buddies = GetCurBuddyMng();
  return buddies != nullptr ? buddies->GetLineupInfo().GetPosValue(m_nAttrIndex) : SGodLineupSInfo::kNone;
}

// The range test must come before the cast to 8 bits, which would turn place 256 into 0 and -1
// into 255. A place inside the line-up where nobody stands also gives -1.
int CSmUIRoleWnd::GetBuddyExcelID(int place) const {
  CSmBuddyMng* buddies = GetCurBuddyMng();
  if (buddies == nullptr || place < 0 || place >= buddies->GetMaxLineupNum()) return -1;
  const SActBuddyInfo* buddy = buddies->GetBuddyInfoByPos(static_cast<uint8_t>(place));
  return buddy != nullptr ? static_cast<int>(buddy->m_ExcelID) : -1;
}

// HasRole keeps the index in range for the cast. The name is returned by value, so it outlives
// changes to the companion's record.
std::string CSmUIRoleWnd::GetBuddyName() const {
  CSmBuddyMng* buddies = GetCurBuddyMng();
  if (buddies == nullptr || !HasRole()) return {};
  const SActBuddyInfo* buddy = buddies->GetBuddyInfoByPos(static_cast<uint8_t>(m_nAttrIndex));
  return buddy != nullptr ? buddy->m_strTexts[1] : std::string();
}

// This is the store's own list, so changes made through it change the store. It stays on panel 5
// even with the inspect flag set; GetCurPanel is the one that follows the flag.
std::vector<SGLItemInfo>& CSmUIRoleWnd::GetEquipPanel_ItemList() {
  return GetItemCenter()->GetItemList(kOwnPanel, m_nAttrIndex);
}

SGLItemInfo* CSmUIRoleWnd::GetItemByPos_EquipPanel(uint16_t slot) {
  if (!HasRole()) return nullptr;
  // The second argument is a page counted from 1, as in the bag's lookups; worn items have just
  // the one page.
  return GetItemCenter()->GetItemByPos(slot, 1, kOwnPanel, m_nAttrIndex);
}

// The role comes from the caller and is not checked with HasRole, so an item of a role other than
// the one shown can be found. Only the low 16 bits of the index are used.
SGLItemInfo* CSmUIRoleWnd::GetItemByID_EquipPanel(unsigned long long itemID, uint32_t roleIndex) {
  return GetItemCenter()->FindItem(itemID, kOwnPanel, static_cast<uint16_t>(roleIndex));
}

bool CSmUIRoleWnd::AddItem_EquipPanel(const SGLItemInfo& item) {
  // Without a role the && stops before the store is touched, and the caller gets false, as it does
  // when the store refuses the item.
  return HasRole() && GetItemCenter()->AddEquipItem(item, m_nAttrIndex);
}

bool CSmUIRoleWnd::DelItem_EquipPanel(unsigned long long itemID) {
  return HasRole() && GetItemCenter()->RemoveEquipItem(itemID, m_nAttrIndex);
}

std::vector<SGLItemInfo>& CSmUIRoleWnd::GetMingGePanel_ItemList(int place) {
  return GetItemCenter()->GetItemList(kItemPanel_MingGeWorn, place);
}

std::vector<SGetEquipInfo>& CSmUIRoleWnd::GetEquipGetTipsList() { return GetItemCenter()->GetEquipGetTipsList(); }

// The count is cut to 8 bits, so it is exact only up to 255.
uint8_t CSmUIRoleWnd::GetBuddyNumWhoNeedRefine() {
  return static_cast<uint8_t>(GetItemCenter()->GetBuddyNumWhoNeedRefine());
}

void CSmUIRoleWnd::AutoEquipBuddy() { GetItemCenter()->AutoEquipBuddy(); }
