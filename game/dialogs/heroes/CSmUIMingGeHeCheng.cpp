// The devour dialog: building, showing, the soul list with its sort and
// pages, the grid with the selected soul's slot and experience, and the
// result's floating texts.
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/playback/CVisibleTo.h"
#include "game/data/Random.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SoulIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kWornMarkZ = 70;
constexpr float kDevourPulseSeconds = 0.6f;
constexpr float kPulseSpread = 0.1f;
constexpr float kFloatRise = 60;

// Crystals carry quality 100, which would put them first in a sort by falling quality; counting
// them as 0 puts them last.
int DevourQuality(const SGLItemInfo& soul) { return soul.m_Quality == CSmUIMingGeTip::kCrystalQuality ? 0 : soul.m_Quality; }

}  // namespace

CSmUIMingGeHeCheng::CSmUIMingGeHeCheng() { SetTouchEnable(true); }

CSmUIMingGeHeCheng::~CSmUIMingGeHeCheng() = default;

bool CSmUIMingGeHeCheng::BuildDlg() {
  if (!BuildByXml("ui_hunpohecheng_dlg.layout")) {
    gx::GxLog("BuildByXml failed! UI MingGe");
    return false;
  }
  RegisterCallFunc("bt_zhuangbei", gx::gxSelector(&CSmUIMingGeHeCheng::OnZhuangBeiClicked));
  RegisterCallFunc("bt_hunpo_page_pre", gx::gxSelector(&CSmUIMingGeHeCheng::OnPagePrev));
  RegisterCallFunc("bt_hunpo_page_next", gx::gxSelector(&CSmUIMingGeHeCheng::OnPageNext));
  RegisterCallFunc("bt_compose1", gx::gxSelector(&CSmUIMingGeHeCheng::OnSortClicked));
  m_pPrev = GetMenuItem("bt_hunpo_page_pre");
  m_pNext = GetMenuItem("bt_hunpo_page_next");
  for (int i = 0; i < kCells; ++i) {
    // The zero is a fixed part of the name, not padding: i = 0 gives PICpic_live_roll_01 and i = 9
    // gives PICpic_live_roll_010. The worn marks have no zero.
    m_pCells[i] = GetImage("PICpic_live_roll_0" + std::to_string(i + 1));
    m_pWornMarks[i] = m_pCells[i] != nullptr ? getChildByName(m_pCells[i], "pic_equip_" + std::to_string(i + 1)) : nullptr;
    RegisterDragNode(m_pCells[i]);
  }
  m_pSelectedMark = GetImage("pic_DJXX");
  m_pExpFrame = GetImage("pic_exp_frame");
  m_pExpBar = GetImageZoom("bar_hunpo_exp");
  m_pExpText = GetLabelBMFont("lbl_hunpo_exp");
  m_pDesc = GetLabel("lbl_desc");
  m_pSelectedSlot = GetImage("PICpic_live_roll_00");
  RegisterDragNode(m_pSelectedSlot);
  m_pExpGain = GetLabel("lbl_ExpAddDesc");
  m_pLevelUp = GetLabel("lbl_ExpAddLvUpDesc");
  // Hides a floating label and returns its layout position cut to whole units. FloatText puts the
  // label back there each time, because its rise is relative and would otherwise add up. A missing
  // label gets (0, 0), which FloatText never uses.
  const auto home = [](CSmLabel* label) {
    if (label == nullptr) return gx::GxPoint(0, 0);
    label->setVisible(false);
    return gx::GxPoint(std::trunc(label->getPosition().x), std::trunc(label->getPosition().y));
  };
  m_ExpGainHome = home(m_pExpGain);
  m_LevelUpHome = home(m_pLevelUp);
  return true;
}

// Hiding stops after the background and the node itself; list and selection stay until the next
// showing, which resets both.
void CSmUIMingGeHeCheng::setVisible(bool visible) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, false);
  CSmUIXMLBase::setVisible(visible);
  if (!visible) return;
  // Set here as well because SetPage leaves m_nPage alone when a page button is missing.
  m_nPage = 1;
  // The grid reads the selection, the pulse flag and the list, so all three must be fresh before
  // SetPage draws it.
  ClearSelection();
  RebuildSoulList();
  SetPage(1);
}

void CSmUIMingGeHeCheng::CloseDlg() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
}

void CSmUIMingGeHeCheng::OnZhuangBeiClicked() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeDlg.setVisible(true);
}

// Moves m_Scratch into m_SoulList under keys 0, 1, 2 and so on, in list order, and empties it. The
// key is the soul's place in the grid: key 17 is page 2, cell 3, since 17 = 14 + 3.
void CSmUIMingGeHeCheng::Renumber() {
  m_SoulList.clear();
  uint32_t index = 0;
  for (SGLItemInfo& soul : m_Scratch) m_SoulList.emplace(index++, std::move(soul));
  m_Scratch.clear();
}

// Collects copies, worn souls first and then the bag, so later changes reach the dialog only
// through UpdateSoul, RemoveSoul or another rebuild. Nothing is drawn here; setVisible follows
// with SetPage.
void CSmUIMingGeHeCheng::RebuildSoulList() {
  m_Scratch.clear();
  // Without the role window there is no line-up whose souls could be worn.
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) {
    for (const SGLItemInfo& soul : role->GetMingGePanel_ItemList(0)) m_Scratch.push_back(soul);
  }
  for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) m_Scratch.push_back(soul);
  Renumber();
}

// True when a comes before b: a quality 3 soul at level 1 precedes a quality 2 soul at level 9.
// The item id settles ties, and equal souls give false, as a sort needs.
bool CSmUIMingGeHeCheng::CompareSoulForDevour(const SGLItemInfo& a, const SGLItemInfo& b) {
  if (DevourQuality(a) != DevourQuality(b)) return DevourQuality(a) > DevourQuality(b);
  if (a.m_SoulLevel != b.m_SoulLevel) return a.m_SoulLevel > b.m_SoulLevel;
  if (a.m_ExcelID != b.m_ExcelID) return a.m_ExcelID < b.m_ExcelID;
  return a.m_ItemID < b.m_ItemID;
}

void CSmUIMingGeHeCheng::OnSortClicked() {
  m_Scratch.clear();
  // The map's entries are moved from until Renumber replaces them, so nothing may read m_SoulList
  // in between. The selection survives the sort because it is held by item id, not by key.
  for (auto& [index, soul] : m_SoulList) m_Scratch.push_back(std::move(soul));
  m_Scratch.sort(CompareSoulForDevour);
  Renumber();
  SetPage(1);
}

// Overwrites the entry in place, so the soul keeps its key and cell. An unknown id changes
// nothing. Only the experience display is refreshed, and only for the selected soul.
void CSmUIMingGeHeCheng::UpdateSoul(const SGLItemInfo& soul) {
  for (auto& [index, entry] : m_SoulList) {
    if (entry.m_ItemID != soul.m_ItemID) continue;
    entry = soul;
    if (soul.m_ItemID == m_SelectedID) ShowSelectedExp(soul);
    return;
  }
}

// The other souls keep their keys, so the freed cell stays empty until Renumber closes the gap. If
// the selected soul goes, the redraw empties its slot.
void CSmUIMingGeHeCheng::RemoveSoul(unsigned long long itemID) {
  for (auto it = m_SoulList.begin(); it != m_SoulList.end(); ++it) {
    if (it->second.m_ItemID != itemID) continue;
    m_SoulList.erase(it);
    // The erased iterator must not be advanced, so the loop ends here.
    break;
  }
  RefreshSoulGrid();
}

// A linear search, as the map is keyed by place and not by item id. The pointer leads into
// m_SoulList and is good only until that entry is erased or the list renumbered; null means not
// found.
const SGLItemInfo* CSmUIMingGeHeCheng::FindSoul(unsigned long long itemID) const {
  for (const auto& [index, soul] : m_SoulList) {
    if (soul.m_ItemID == itemID) return &soul;
  }
  return nullptr;
}

void CSmUIMingGeHeCheng::SetPage(int page) {
  // At least one page, so that the clamp's upper bound is never below its lower one. The clamp
  // lets OnPagePrev and OnPageNext pass a page beyond either end.
  const int pages = std::max(g_GameData.m_MingGeData.m_PagesOfFourteen, 1);
  page = std::clamp(page, 1, pages);
  if (m_pPrev == nullptr || m_pNext == nullptr) return;
  m_pPrev->setEnabled(page > 1);
  m_pNext->setEnabled(page < pages);
  m_nPage = page;
  RefreshSoulGrid();
}

// Redraws the current page from the list. Page 2 covers keys 14 to 27, so key 17 lands in cell 3.
void CSmUIMingGeHeCheng::RefreshSoulGrid() {
  bool unfilled[kCells];
  std::fill(std::begin(unfilled), std::end(unfilled), true);
  // SetGridCell only ever shows a mark, so marks of the previous drawing are hidden first.
  for (gx::GxNode* mark : m_pWornMarks) SetNodeShown(mark, false);
  const uint16_t first = static_cast<uint16_t>(kCells * (m_nPage - 1));
  const uint16_t end = static_cast<uint16_t>(kCells * m_nPage);
  bool selectedShown = false;
  for (const auto& [index, soul] : m_SoulList) {
    // Tested before the page range, so the selected soul fills its slot whichever page is open.
    // Skipping it leaves its own cell empty.
    if (soul.m_ItemID == m_SelectedID) {
      SetIconLevelName(m_pSelectedSlot, &soul, false, true);
      selectedShown = true;
      continue;
    }
    const uint16_t k = static_cast<uint16_t>(index);
    if (k < first || k >= end) continue;
    SetGridCell(&soul, k % kCells);
    unfilled[k % kCells] = false;
  }
  if (m_SelectedID == kNoSoul || !selectedShown) SetIconLevelName(m_pSelectedSlot, nullptr, false, true);
  // Cells without a soul are drawn with null, or they would keep what an earlier page showed.
  for (int i = 0; i < kCells; ++i) {
    if (unfilled[i]) SetGridCell(nullptr, i);
  }
}

// Draws one cell, or empties it for a null soul. The cell index must lie within 0..kCells - 1; it
// is not checked here.
void CSmUIMingGeHeCheng::SetGridCell(const SGLItemInfo* soul, int cell) {
  gx::GxNode* node = m_pCells[cell];
  if (node == nullptr) return;
  if (gx::GxNode* icon = node->getChildByTag(kSoulEffectTag)) {
    if (!m_bIconHomeKnown) {
      m_IconHome = icon->getPosition();
      m_bIconHomeKnown = true;
    }
    // Undoes a pulse from the last drawing, so that a second one is not stacked on it and the icon
    // does not stay at a chance size.
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->setPosition(m_IconHome);
  }
  SetIconLevelName(node, soul, true, true);
  if (soul != nullptr && soul->m_Panel != CSmUIMingGeDlg::kBagPanel && m_pWornMarks[cell] != nullptr) {
    m_pWornMarks[cell]->setVisible(true);
    SetNodeZOrder(m_pWornMarks[cell], kWornMarkZ);
  }
  // Looked up again, because SetIconLevelName may have changed the cell's icon.
  gx::GxNode* icon = node->getChildByTag(kSoulEffectTag);
  if (m_bPulse && soul != nullptr && icon != nullptr) {
    // Random lengths put the icons out of step. The scale matters beyond looks: OnBeginDrag turns
    // it into the devour bonus, from 0 at kSmallestScale to the maximum at kLargestScale.
    const float grow = kDevourPulseSeconds + RandFloat(-kPulseSpread, kPulseSpread);
    const float shrink = kDevourPulseSeconds + RandFloat(-kPulseSpread, kPulseSpread);
    icon->runAction(gx::GxRepeatForever::create(static_cast<gx::GxActionInterval*>(
        gx::GxSequence::create(gx::GxScaleTo::create(grow, kLargestScale), gx::GxScaleTo::create(shrink, kSmallestScale),
                               nullptr))));
  }
}

// Sets the state and the experience display only; the caller must call RefreshSoulGrid to move the
// soul to its slot and start the pulse.
void CSmUIMingGeHeCheng::SelectSoul(const SGLItemInfo& soul) {
  m_SelectedID = soul.m_ItemID;
  m_bPulse = true;
  SetNodeShown(m_pSelectedMark, true);
  ShowSelectedExp(soul);
  SetNodeShown(m_pDesc, false);
}

// Running pulses go on until the grid is next drawn, so callers redraw it afterwards.
void CSmUIMingGeHeCheng::ClearSelection() {
  m_SelectedID = kNoSoul;
  m_bPulse = false;
  // The casts give the list a single element type, which the loop needs to deduce it.
  for (gx::GxNode* node : {m_pSelectedMark, m_pExpFrame, static_cast<gx::GxNode*>(m_pExpBar),
                           static_cast<gx::GxNode*>(m_pExpText)}) {
    SetNodeShown(node, false);
  }
  SetNodeShown(m_pDesc, true);
}

// With 150 of 600 the text reads 150/600 and the bar stands at 0.25.
void CSmUIMingGeHeCheng::ShowSelectedExp(const SGLItemInfo& soul) {
  SetNodeShown(m_pExpFrame, true);
  SetNodeShown(m_pExpBar, true);
  SetNodeShown(m_pExpText, true);
  SetLabelBMFontText(m_pExpText, "%d/%d", static_cast<int>(soul.m_Exp), soul.m_ExpNeeded);
  if (m_pExpBar == nullptr) return;
  // Nothing left to gain (next experience 0 or less) reads as a full bar.
  const float fraction =
      soul.m_ExpNeeded > 0 ? static_cast<float>(soul.m_Exp) / static_cast<float>(soul.m_ExpNeeded) : 1.0f;
  m_pExpBar->setZoomScale(fraction);
}

void CSmUIMingGeHeCheng::ShowExpGain(int experience) {
  FloatText(m_pExpGain, m_ExpGainHome, FormatToString("Exp +%d", experience));
}

void CSmUIMingGeHeCheng::ShowLevelUp(int level) {
  // The format is converted first because FloatText expects its text already in GBK.
  FloatText(m_pLevelUp, m_LevelUpHome, FormatToString(UTF8ToGB18030("魂魄等级提升为 %d 级").c_str(), level));
}

void CSmUIMingGeHeCheng::FloatText(CSmLabel* label, const gx::GxPoint& home, const std::string& gbkText) {
  if (label == nullptr) return;
  SetLabelText(label, "%s", gbkText.c_str());
  // A result may arrive while the last one still floats, so its actions are stopped and opacity
  // and place restored before the new ones start.
  label->stopAllActions();
  label->setVisible(true);
  label->setOpacity(255);
  label->setPosition(home);
  // Both actions run together: the rise ends at 1.3 seconds, while the fade runs from 1.2 to 1.5
  // and the label is then hidden.
  label->runAction(gx::GxEaseExponentialOut::create(gx::GxMoveBy::create(1.3f, gx::GxPoint(0, kFloatRise))));
  label->runAction(gx::GxSequence::create(gx::GxDelayTime::create(1.2f), gx::GxFadeOut::create(0.3f),
                                          CVisibleTo::create(0.01f, false), nullptr));
}
