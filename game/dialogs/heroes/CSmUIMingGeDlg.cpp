// The fate dialog: building, showing, the role card of the selected line-up
// place, its worn souls with the open and locked slots, and the soul bag's
// pages.
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/dialogs/heroes/SoulBagPage.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SkillIcon.h"
#include "game/ui/SoulIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Shows the souls worn at one line-up place at a time beside a shared soul bag. Two values drive
// it: m_nPlace, set in SetRoleIndex, and the bag page, which is kept in g_GameData and not in the
// dialog. A change of place runs down a fixed chain: SetRoleIndex clamps it, RefreshEquipPanel
// fills the slots, RefreshRoleCard the card and RefreshRolePictures the three pictures. A page
// change goes through SetBagPage. BuildDlg has to succeed before any of this, as it looks up the
// nodes they draw on.
constexpr int kCardPartsZ = 10;
constexpr int kRolePicturesZ = 6;
constexpr float kRolePageGap = 20;

// The card's attribute labels and the slots of the attribute block they show.
constexpr struct {
  const char* name;
  unsigned long slot;
} kCardAttrs[] = {{"lbl_shengming", 0}, {"lbl_sudu", 9},   {"lbl_wugong", 1},
                  {"lbl_wufang", 3},    {"lbl_fagong", 2}, {"lbl_fafang", 4}};

// Adds the dialog's own position, giving a point in its parent's coordinates: a label at (120, 80)
// in a dialog at (200, 50) gives (320, 130). A missing label gives (0, 0). BuildDlg stores the
// results once, so moving the dialog later does not update them.
gx::GxPoint LabelPosition(CSmUIXMLBase& dialog, const char* name) {
  gx::GxNode* label = dialog.FindWnd(name);
  if (label == nullptr) return gx::GxPoint(0, 0);
  const gx::GxPoint at = label->getPosition();
  const gx::GxPoint own = dialog.getPosition();
  return gx::GxPoint(at.x + own.x, at.y + own.y);
}

}  // namespace

CSmUIMingGeDlg::CSmUIMingGeDlg() { SetTouchEnable(true); }

// m_RolePictures is a value member, destroyed after this body but before the base class, whose
// child tree would otherwise still point to it.
CSmUIMingGeDlg::~CSmUIMingGeDlg() {
  // The member leaves the node tree before it goes.
  if (m_RolePictures.getParent() != nullptr) m_RolePictures.removeFromParentAndCleanup(true);
}

bool CSmUIMingGeDlg::BuildDlg() {
  if (!BuildByXml("ui_lifege_dlg.layout")) {
    gx::GxLog("BuildByXml failed! UI MingGe");
    return false;
  }
  RegisterCallFunc("bt_compose", gx::gxSelector(&CSmUIMingGeDlg::OnComposeClicked));
  RegisterCallFunc("bt_zhaohun", gx::gxSelector(&CSmUIMingGeDlg::OnZhaoHunClicked));
  RegisterCallFunc("pic_bt_page_right", gx::gxSelector(&CSmUIMingGeDlg::OnNextRole));
  RegisterCallFunc("pic_bt_page_left", gx::gxSelector(&CSmUIMingGeDlg::OnPrevRole));
  RegisterCallFunc("bt_hunpo_page_pre", gx::gxSelector(&CSmUIMingGeDlg::OnBagPagePrev));
  RegisterCallFunc("bt_hunpo_page_next", gx::gxSelector(&CSmUIMingGeDlg::OnBagPageNext));
  RegisterCallFunc("bt_compose1", gx::gxSelector(&CSmUIMingGeDlg::OnSortClicked));
  m_pPrevRole = GetMenuItem("pic_bt_page_left");
  m_pNextRole = GetMenuItem("pic_bt_page_right");
  m_pBagPrev = GetMenuItem("bt_hunpo_page_pre");
  m_pBagNext = GetMenuItem("bt_hunpo_page_next");
  m_pCard = GetImage("pic_card");
  m_RolePictures.init();
  m_RolePictures.InitWithLayout("ui_rolePic_dlg.layout", kRolePageGap);
  RegisterShowInheritNode(&m_RolePictures);
  if (m_pCard != nullptr) m_pCard->addChild(&m_RolePictures, kRolePicturesZ);
  m_RolePictures.SetHandlerAndCallFunc(this, gx::gxSelector(&CSmUIMingGeDlg::RefreshRolePictures),
                                       gx::gxSelector(&CSmUIMingGeDlg::OnPrevRole),
                                       gx::gxSelector(&CSmUIMingGeDlg::OnNextRole));
  m_pGradeMark = GetImage("pic_pinjie");
  m_pElement = GetImage("pic_wuxing");
  m_pRoleName = GetLabel("lbl_roleName");
  SetNodeZOrder(m_pGradeMark, kCardPartsZ);
  SetNodeZOrder(m_pElement, kCardPartsZ);
  m_pAttributes = FindWnd("pic_card_desc_bottom");
  SetNodeZOrder(m_pAttributes, kCardPartsZ);
  for (int i = 0; i < kSlots; ++i) {
    m_pSlots[i] = GetImage("PICpic_live_roll_" + std::to_string(i + 1));
    RegisterDragNode(m_pSlots[i]);
    m_pLocked[i] = GetImage("pic_live_roll_back" + std::to_string(i + 1));
  }
  for (int i = 0; i < kBagCells; ++i) {
    // The extra 0 tells the bag cells from the slots: cell 0 is PICpic_live_roll_01, slot 0 is
    // PICpic_live_roll_1.
    m_pBagCells[i] = GetImage("PICpic_live_roll_0" + std::to_string(i + 1));
    RegisterDragNode(m_pBagCells[i]);
  }
  m_BagTipPos = LabelPosition(*this, "label_HunPo_ItemTips_Pos");
  m_WornTipPos = LabelPosition(*this, "label_HuoPo_EquipTips_pos");
  return true;
}

void CSmUIMingGeDlg::setVisible(bool visible) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, false);
  CSmUIXMLBase::setVisible(visible);
  if (!visible) return;
  UpdateAttrIndex();
  SetBagPage(g_GameData.m_MingGeData.m_CurPage);
  RefreshEquipPanel();
  // Needed besides SetBagPage, which redraws only when SetSoulBagPage returns true.
  RefreshBagPage();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.ShowCloseButton();
  if (CSmUIBase* ui = GetUI(); ui != nullptr && ui->m_UINewHand.GetCurNewHandType() == kGuideType) {
    ui->m_UINewHand.ShowNextPoint();
  }
}

void CSmUIMingGeDlg::CloseDlg() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
}

void CSmUIMingGeDlg::OnComposeClicked() {
  // Closing comes first because it also switches the common background off; the other way round,
  // that would happen after the next dialog is up.
  CloseDlg();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeHeCheng.setVisible(true);
}

void CSmUIMingGeDlg::OnZhaoHunClicked() {
  CloseDlg();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeZhaoHun.setVisible(true);
}

void CSmUIMingGeDlg::OnBagPagePrev() { SetBagPage(g_GameData.m_MingGeData.m_CurPage - 1); }

void CSmUIMingGeDlg::OnBagPageNext() { SetBagPage(g_GameData.m_MingGeData.m_CurPage + 1); }

// Asks the server to sort; the local bag list is left as it is here.
void CSmUIMingGeDlg::OnSortClicked() {
  SCC2GS_Item_PanelSort sort;
  sort.m_Panel = kBagPanel;
  SendMsgClientToGameServer(NMSG_C_GS_Item_PanelSort, sort, false);
}

void CSmUIMingGeDlg::SetRoleIndex(int place) {
  const CSmBuddyMng* own = GetMyBuddyMng();
  const int count = own != nullptr ? own->GetMaxLineupNum() : 0;
  if (place < 0) place = 0;
  // The low end is tested first, so with a count of 0 the place ends at -1, which GetRolePlace
  // reports as no role. With a count of 4, a place of 7 becomes 3, and 3 + 1 equals the count,
  // which disables the next button.
  if (place >= count) place = count - 1;
  SetButtonEnabled(m_pPrevRole, place != 0);
  SetButtonEnabled(m_pNextRole, place + 1 != count);
  m_nPlace = place;
  RefreshEquipPanel();
}

int CSmUIMingGeDlg::GetRolePlace() const {
  const CSmBuddyMng* own = GetMyBuddyMng();
  const int count = own != nullptr ? std::min<int>(own->GetMaxLineupNum(), SGodLineupSInfo::kSlotCount) : 0;
  return m_nPlace >= 0 && m_nPlace < count ? m_nPlace : -1;
}

// Returns the address of the role window's list, not a copy, so neither it nor pointers to its
// souls should be kept across a change of that list.
const std::vector<SGLItemInfo>* CSmUIMingGeDlg::WornSouls(int place) {
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? &ui->m_UIRoleWnd.GetMingGePanel_ItemList(place) : nullptr;
}

int CSmUIMingGeDlg::OpenSlots() { return std::clamp(g_GameData.m_MingGeData.m_OpenSoulSlots, 0, kSlots); }

void CSmUIMingGeDlg::SetBagPage(int page) {
  if (SetSoulBagPage(m_pBagPrev, m_pBagNext, page)) RefreshBagPage();
}

void CSmUIMingGeDlg::RefreshBagPage() { DrawSoulBagPage(m_pBagCells, true); }

void CSmUIMingGeDlg::RefreshEquipPanel() {
  const int place = GetRolePlace();
  bool filled[kSlots] = {};
  const std::vector<SGLItemInfo>* worn = place >= 0 ? WornSouls(place) : nullptr;
  if (worn != nullptr) {
    for (const SGLItemInfo& soul : *worn) {
      // Positions of 8 and more have no slot node and would reach past both arrays.
      if (soul.m_Pos >= kSlots) continue;
      SetIconLevelName(m_pSlots[soul.m_Pos], &soul, true, false);
      filled[soul.m_Pos] = true;
    }
  }
  for (int i = 0; i < kSlots; ++i) {
    // Slots that no soul claimed are drawn empty, or they would still show the souls of the place
    // before. Without a role all eight end up here.
    if (!filled[i]) SetIconLevelName(m_pSlots[i], nullptr, true, false);
  }
  RefreshRoleCard();
}

// With 3 open, slots 0 to 2 and lock images 3 to 7 are shown. HitTestCell skips hidden slots, so
// this also decides which slots can be dragged from or dropped on.
void CSmUIMingGeDlg::RefreshOpenSlots() {
  const int open = OpenSlots();
  for (int i = 0; i < kSlots; ++i) {
    SetNodeShown(m_pSlots[i], i < open);
    SetNodeShown(m_pLocked[i], i >= open);
  }
}

void CSmUIMingGeDlg::RefreshRolePictures() {
  if (m_RolePictures.IsInAction()) return;
  CSmBuddyMng* own = GetMyBuddyMng();
  const int count = own != nullptr ? std::min<int>(own->GetMaxLineupNum(), SGodLineupSInfo::kSlotCount) : 0;
  const auto show = [own](CSmUIXMLBase* page, int place) {
    const SActBuddyInfo* buddy =
        own != nullptr && place >= 0 ? own->GetBuddyInfoByPos(static_cast<uint8_t>(place)) : nullptr;
    if (page == nullptr) return;
    SetCardHead(buddy != nullptr ? buddy->m_strTexts[0] : "", 1, page->GetImage("pic_role"), 5, 0, true);
  };
  m_RolePictures.setVisible(true);
  show(m_RolePictures.GetCurShowWnd(), GetRolePlace());
  // Neighbours exist only inside the line-up: at place 0 of 3 there is no previous page and the
  // next one shows place 1; at place 2 only the previous one is left.
  const bool previous = m_nPlace - 1 >= 0;
  m_RolePictures.SetPreEnable(previous);
  if (previous) show(m_RolePictures.GetPreShowWnd(), m_nPlace - 1);
  const bool next = m_nPlace + 1 < count;
  m_RolePictures.SetNextEnable(next);
  if (next) show(m_RolePictures.GetNextShowWnd(), m_nPlace + 1);
  m_RolePictures.ResetPagePos();
}

void CSmUIMingGeDlg::RefreshRoleCard() {
  RefreshRolePictures();
  // All three parts are hidden first, so the return for a place without a companion leaves none of
  // the former role's marks or attributes on the card.
  SetNodeShown(m_pElement, false);
  SetNodeShown(m_pGradeMark, false);
  SetNodeShown(m_pAttributes, false);
  const int place = GetRolePlace();
  CSmBuddyMng* own = GetMyBuddyMng();
  const SActBuddyInfo* buddy =
      own != nullptr && place >= 0 ? own->GetBuddyInfoByPos(static_cast<uint8_t>(place)) : nullptr;
  if (buddy == nullptr) return;
  SetLabelText(m_pRoleName, "%s", buddy->m_strTexts[1].c_str());
  SetElementMark(m_pGradeMark, buddy->m_Byte2);
  SetNodeShown(m_pGradeMark, true);
  SetElementIcon(m_pElement, buddy->m_Byte1, 0);
  SetNodeShown(m_pElement, true);
  SetNodeShown(m_pAttributes, true);
  for (const auto& attr : kCardAttrs) {
    // The slot is the index into the attribute block, not the table row: lbl_sudu is the second
    // row but shows slot 9.
    SetLabelBMFontText(::GetLabelBMFont(m_pAttributes, attr.name), "%d", buddy->m_Attr.GetAttr(attr.slot));
  }
}
