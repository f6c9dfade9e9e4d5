// The line-up dialog: building, showing, the places and the paged bench, the
// companion card, the drags that change the own line-up and refining.
#include "game/dialogs/heroes/CSmUILineup.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

namespace {

// The icon frames: the bench's item frame, a locked place's red frame and an
// open place's yellow line-up frame.
constexpr unsigned char kBenchFrame = 0;
constexpr unsigned char kLockedFrame = 1;
constexpr unsigned char kOpenFrame = 2;

// The pictures of the locked places, naming the levels at which they open.
const char* const kLockedImages[CSmUILineup::kPlaces] = {
    "",
    "set:NewCommon_11 image:pic_ZhenWei_5",
    "set:NewCommon_11 image:pic_ZhenWei_15",
    "set:NewCommon_11 image:pic_ZhenWei_30",
    "set:NewCommon_11 image:pic_ZhenWei_40",
    "set:NewCommon_11 image:pic_ZhenWei_50",
};

// The card's attribute labels and the slots of the attribute block they show.
constexpr struct {
  // A row's position is also its index in m_pAttrLabels, so BuildDlg and ShowBuddyDetail stay
  // paired when rows are moved or added.
  const char* name;
  unsigned long slot;
} kAttrLabels[] = {{"lbl_shengming", 0}, {"lbl_sudu", 9}, {"lbl_wugong", 1},
                   {"lbl_wufang", 3},    {"lbl_fagong", 2}, {"lbl_fafang", 4}};

}  // namespace

CSmUILineup::CSmUILineup() {
  // Marks every head as empty, so the two GetFirst lookups return kNoID until the first refresh.
  for (uint32_t& id : m_BenchIDs) id = kNoID;
  for (uint32_t& id : m_PlaceIDs) id = kNoID;
  SetTouchEnable(true);
}

CSmUILineup::~CSmUILineup() {
  // Gives back the reference the dialog holds on the drag picture, if there is one.
  if (m_pDragImage != nullptr) m_pDragImage->release();
}

bool CSmUILineup::BuildDlg() {
  if (!BuildByXml("ui_Lineup_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_del_buddy", gx::gxSelector(&CSmUILineup::OnRefineBuddy));
  RegisterCallFunc("bt_left", gx::gxSelector(&CSmUILineup::OnPrevPage));
  RegisterCallFunc("bt_right", gx::gxSelector(&CSmUILineup::OnNextPage));
  m_pPrevButton = GetMenuItem("bt_left");
  m_pNextButton = GetMenuItem("bt_right");
  for (int i = 0; i < kBenchHeads; ++i) {
    const std::string n = std::to_string(i + 1);
    m_pBenchHeads[i] = GetImage("PICbuddy_head_" + n);
    m_pBenchNames[i] = GetLabel("pic_text_name_buddy_" + n);
    RegisterDragNode(m_pBenchHeads[i]);
  }
  for (int p = 0; p < kPlaces; ++p) {
    // Heads count from 1 and name labels from 0: place 0 pairs PIClineup_head_null_1 with
    // lbl_RoleNameLineUp_0.
    m_pPlaces[p] = GetImage("PIClineup_head_null_" + std::to_string(p + 1));
    m_pPlaceNames[p] = GetLabel("lbl_RoleNameLineUp_" + std::to_string(p));
    RegisterDragNode(m_pPlaces[p]);
  }
  if (m_pPlaces[0] != nullptr) m_PlaceSize = m_pPlaces[0]->getContentSize();
  m_pNameLabel = GetLabel("lbl_RoleName");
  m_pLevelLabel = GetLabelBMFont("Label_Level");
  gx::GxNode* attributes = FindWnd("pic_card_desc_bottom");
  for (size_t i = 0; i < std::size(kAttrLabels); ++i) {
    m_pAttrLabels[i] = ::GetLabelBMFont(attributes, kAttrLabels[i].name);
  }
  m_pCardPicture = GetImage("pic_Buddy_Icon");
  m_pElementIcon = GetImage("pic_5xing");
  m_pGradeMark = GetImage("pic_pinjie");
  SetElementIcon(m_pElementIcon, 0, 0);
  SetNodeShown(m_pGradeMark, false);
  return true;
}

void CSmUILineup::setVisible(bool visible) {
  // Taken before the base call changes it; the tutorial step and the choice of companion below
  // depend on it.
  const bool wasVisible = isVisible();
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, false);
  CSmUIXMLBase::setVisible(visible);
  if (!visible) {
    if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.StopDragGuide();
    return;
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.ShowCloseButton();
  // Must run before the GetFirst lookups below, which read the IDs it fills in.
  RefreshLineup();
  if (CSmUIBase* ui = GetUI(); ui != nullptr && !wasVisible && IsLineupTutorial()) ui->m_UINewHand.ShowNextPoint();
  uint32_t shown = GetFirstLineupBuddyID();
  // A fresh opening shows the first companion in the line-up. A repeated show prefers the first
  // one on the current bench page and keeps to the line-up when that page is empty.
  if (wasVisible) {
    const uint32_t bench = GetFirstBenchBuddyID();
    if (bench != kNoID) shown = bench;
  }
  ShowBuddyDetail(shown);
}

uint8_t CSmUILineup::GetFreeLineupNum() {
  const CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? CSmBuddyMng::GetFreeLineupNum(own->GetLineupInfo()) : 0;
}

void CSmUILineup::RefreshLineup() {
  CSmBuddyMng* own = GetMyBuddyMng();
  if (own == nullptr) return;
  for (int p = 0; p < kPlaces; ++p) {
    const auto pos = static_cast<uint8_t>(p);
    // Stored before the lock test, so every entry is renewed on each refresh, locked places
    // included.
    m_PlaceIDs[p] = own->GetBuddyIDByPos(pos);
    // With a maximum of 3, places 0 to 2 are open and those from 3 on get their locked picture.
    if (p >= own->GetMaxLineupNum()) {
      SetBuddyIcon(m_pPlaces[p], nullptr, kLockedFrame, 0);
      SetNodeGUIImage(m_pPlaces[p], kLockedImages[p], 0, 0);
      continue;
    }
    const SActBuddyInfo* buddy = own->GetBuddyInfoByPos(pos);
    SetBuddyIcon(m_pPlaces[p], buddy, kOpenFrame, 0);
    SetLabelText(m_pPlaceNames[p], "%s", buddy != nullptr ? buddy->m_strTexts[1].c_str() : "");
  }
  RefreshBench();
}

void CSmUILineup::RefreshBench() {
  CSmBuddyMng* own = GetMyBuddyMng();
  if (own == nullptr) return;
  // Holds the companions without a place in the line-up. The pointers serve only within this call;
  // what outlasts it is the ID kept in m_BenchIDs.
  std::vector<const SActBuddyInfo*> bench;
  for (const SActBuddyInfo& buddy : own->GetBuddyInfoList()) {
    if (own->GetLineupPos(buddy.m_ExcelID) == CSmBuddyMng::kNoPos) bench.push_back(&buddy);
  }
  // Rounds up: if a page held 8 heads, 8 companions would give 7 / 8 + 1 = 1 page and 9 would give
  // 2. An empty bench is handled apart, because size() - 1 would wrap round.
  const int pages = bench.empty() ? 1 : static_cast<int>((bench.size() - 1) / kBenchHeads + 1);
  // Pages count from 1. Clamping here lets the page buttons step without a check of their own, and
  // it moves the player back when the last page has emptied: page 3 of 2 becomes 2.
  m_nPage = std::clamp(m_nPage, 1, pages);
  SetButtonEnabled(m_pPrevButton, m_nPage > 1);
  SetButtonEnabled(m_pNextButton, m_nPage < pages);
  const size_t first = static_cast<size_t>(m_nPage - 1) * kBenchHeads;
  for (int i = 0; i < kBenchHeads; ++i) {
    // Heads past the end of the list get null, which empties their icon and name and stores kNoID.
    const SActBuddyInfo* buddy = first + i < bench.size() ? bench[first + i] : nullptr;
    m_BenchIDs[i] = buddy != nullptr ? buddy->m_ExcelID : kNoID;
    SetBuddyIcon(m_pBenchHeads[i], buddy, kBenchFrame, 0);
    SetLabelText(m_pBenchNames[i], "%s", buddy != nullptr ? buddy->m_strTexts[1].c_str() : "");
  }
}

void CSmUILineup::OnPrevPage() {
  --m_nPage;
  RefreshBench();
}

void CSmUILineup::OnNextPage() {
  ++m_nPage;
  RefreshBench();
}

// Searches only the page on display, since m_BenchIDs holds no other.
uint32_t CSmUILineup::GetFirstBenchBuddyID() const {
  for (uint32_t id : m_BenchIDs) {
    if (id != kNoID) return id;
  }
  return kNoID;
}

// Goes in place order, so the companion in the lowest filled place wins.
uint32_t CSmUILineup::GetFirstLineupBuddyID() const {
  for (uint32_t id : m_PlaceIDs) {
    if (id != kNoID) return id;
  }
  return kNoID;
}

void CSmUILineup::ShowBuddyDetail(uint32_t buddyID) {
  CSmBuddyMng* own = GetMyBuddyMng();
  const SActBuddyInfo* buddy = own != nullptr ? own->GetBuddyInfoByID(buddyID) : nullptr;
  // An ID without a record leaves the card and m_SelectedBuddy as they were.
  if (buddy == nullptr) return;
  m_SelectedBuddy = buddyID;
  SetLabelText(m_pNameLabel, "%s", buddy->m_strTexts[1].c_str());
  SetLabelBMFontText(m_pLevelLabel, "%d", buddy->m_Level);
  for (size_t i = 0; i < std::size(kAttrLabels); ++i) {
    SetLabelBMFontText(m_pAttrLabels[i], "%d", buddy->m_Attr.GetAttr(kAttrLabels[i].slot));
  }
  // The first text selects the card picture; the second is the name shown on the labels.
  SetCardHead(buddy->m_strTexts[0], 1, m_pCardPicture, 10, 10, true);
  SetElementIcon(m_pElementIcon, buddy->m_Byte1, 0);
  SetElementMark(m_pGradeMark, buddy->m_Byte2);
}
