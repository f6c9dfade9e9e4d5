// The stage selection dialog's stages: the chapter's stage list in the
// cells, the selected stage, its drops and their tips.
#include <string>

#include "game/data/TextConvert.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The tutorial type that waits for a stage list to start.
constexpr int kStageTutorial = 0;
const gx::_gxColor3B kLockedColour = {166, 166, 166};
const gx::_gxColor3B kOpenColour = {255, 255, 255};
const gx::_gxColor3B kLockedFinishColour = {100, 100, 100};
constexpr uint8_t kLockedOpacity = 100;
constexpr uint8_t kOpenOpacity = 255;
// Where the selection frame sits against its cell.
const gx::GxPoint kTaskSignOffset(-5, -4);
// How far a drop's tip rises over its icon (equipment and gems), and how far
// the last icon's tip moves left to stay on the screen.
constexpr float kEquipTipLift = 90;
constexpr float kLastTipLeft = 150;

void ShowNode(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

}  // namespace

// Takes over a chapter's list: stores the drops, fills the cells, picks one stage and empties the
// cells left over. The selection goes to the slot already chosen if it is unlocked, else to the
// task's stage, else to the last unlocked stage.
void CSmUIMissionSelDlg::OnMissionList(const SGodMissionListStruct& list) {
  ShowGameWaiting(false);
  m_ReceivedZhangs[list.m_ChapterID] = true;
  // A list longer than the dialog has cells is cut to kCells, which keeps every later index inside
  // m_Slots and m_Cells.
  const int count = list.m_Missions.size() < kCells ? static_cast<int>(list.m_Missions.size()) : kCells;
  int lastUnlocked = 0;
  bool selected = false;
  for (int i = 0; i < count; ++i) {
    const SGodMissionInfo& stage = list.m_Missions[static_cast<size_t>(i)];
    // Drops and cell are stored before any SelectMission below, because that reads both m_Drops
    // and m_Slots.
    if (!stage.m_Drops.empty()) m_Drops[stage.m_MissionID] = stage.m_Drops;
    FillCell(i, stage);
    if (!stage.IsLock()) lastUnlocked = i;
    // This branch does not look at selected, so the slot chosen earlier also replaces a task stage
    // found in a lower cell. The task branch does look, so it cannot take the selection back.
    if (m_nSelSlot == i && !m_Slots[i].IsLock()) {
      SelectMission(i);
      selected = true;
    } else if (!selected && m_TaskSceneID != kNoID && m_TaskSceneID == stage.m_MissionID) {
      SelectMission(i);
      selected = true;
    }
  }
  // If no stage is unlocked, lastUnlocked is still 0 and the first cell is selected.
  if (!selected) SelectMission(lastUnlocked);
  // Cells past the list hold nothing of this chapter.
  for (int i = count; i < kCells; ++i) {
    m_Slots[i].Clear();
    ShowNode(m_Cells[i].m_pButton, false);
  }
  int threeStars = 0;
  // Counted after the spare cells were cleared, so stages left from a longer chapter no longer
  // stand in m_Slots.
  for (const SGodMissionInfo& slot : m_Slots) {
    if (slot.IsCanFastDo()) ++threeStars;
  }
  if (CSmLabel* box = GetLabel("lab_baoxiang_number")) box->SetStringFormat("%d/%d", threeStars, kCells);
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && ui->m_UINewHand.GetCurNewHandType() == kStageTutorial) ui->m_UINewHand.StartNewHand(kStageTutorial);
}

// Copies the stage into its slot and redraws the cell. A locked stage stays visible but its button
// is disabled and its run count and stars are hidden.
void CSmUIMissionSelDlg::FillCell(int i, const SGodMissionInfo& stage) {
  if (i < 0 || i >= kCells) return;
  m_Slots[i] = stage;
  SCell& cell = m_Cells[i];
  const bool locked = stage.IsLock();
  if (cell.m_pButton != nullptr) {
    cell.m_pButton->setVisible(true);
    cell.m_pButton->setEnabled(!locked);
  }
  ShowNode(cell.m_pTimes, !locked);
  gx::GxSprite* head = SetCardHead(stage.m_HeadPicture, 0, cell.m_pHeadBg, 0, 5, false);
  if (head == nullptr) return;
  if (cell.m_pName != nullptr) cell.m_pName->setColor(locked ? kLockedColour : kOpenColour);
  head->setOpacity(locked ? kLockedOpacity : kOpenOpacity);
  ShowNode(cell.m_pLock, locked);
  if (gx::GxSprite* finish = GetWindowSprite(cell.m_pNameFinish)) {
    finish->setColor(locked ? kLockedFinishColour : kOpenColour);
  }
  // Names come from the server: shown as they are, never as a format.
  if (cell.m_pName != nullptr) cell.m_pName->SetStringFormat("%s", stage.m_Name.c_str());
  if (cell.m_pTimes != nullptr) cell.m_pTimes->SetStringFormat("%d/%d", stage.m_RunsToday, stage.m_FreeRuns);
  // With m_Stars at 2, stars 0 and 1 show and star 2 is hidden; a locked stage shows none.
  for (int star = 0; star < 3; ++star) ShowNode(cell.m_pStars[star], !locked && star < stage.m_Stars);
}

// Makes a cell the current one and brings the drops, the frame, the sweep state and the start
// button into line with it. A locked cell may be selected, but its start button is disabled. The
// slot must be filled beforehand, since everything is read from m_Slots.
void CSmUIMissionSelDlg::SelectMission(int i) {
  if (i < 0 || i >= kCells) return;
  m_nSelSlot = i;
  HideItemTips();
  const SGodMissionInfo& stage = m_Slots[i];
  ShowDrops(stage.m_MissionID);
  ShowNode(m_pTaskSign, true);
  PlaceTaskSign(i);
  WriteCanFastDo(stage.IsCanFastDo());
  if (m_pDo != nullptr) m_pDo->setEnabled(!stage.IsLock());
  if (CSmLabel* exp = GetLabel("lab_zi4")) exp->SetStringFormat("%d", static_cast<int>(stage.m_Value1));
}

void CSmUIMissionSelDlg::OnMissionClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  const int i = GetNameIndex(button);
  // A cell whose slot holds no stage is ignored, so the selection cannot move to an empty cell.
  if (i >= 0 && i < kCells && m_Slots[i].m_MissionID != kNoID) SelectMission(i);
}

void CSmUIMissionSelDlg::PlaceTaskSign(int i) {
  if (i < 0 || i >= kCells || m_pTaskSign == nullptr || m_Cells[i].m_pButton == nullptr) return;
  // The button's position is used unconverted, so the frame and the cells have to sit in the same
  // coordinate space.
  m_pTaskSign->setPosition(m_Cells[i].m_pButton->getPosition() + kTaskSignOffset);
}

void CSmUIMissionSelDlg::ShowDrops(uint32_t stageID) {
  if (stageID == kNoID) return;
  // Indexing the map adds an empty entry for a stage without known drops; the loop then passes
  // null for each grid, which removes the icons of the stage shown before.
  const std::vector<SGLItemInfo>& drops = m_Drops[stageID];
  for (size_t k = 0; k < kCells; ++k) {
    const SGLItemInfo* item = k < drops.size() ? &drops[k] : nullptr;
    if (m_pGrids[k] != nullptr) SetItemIconInfo(m_pGrids[k], item, item != nullptr ? item->m_StackCount : 0);
    if (m_pGridLabels[k] != nullptr) m_pGridLabels[k]->SetStringFormat("%s", UTF8ToGB18030("关卡掉落").c_str());
  }
  if (HidesDropFrame()) ShowNode(FindWnd("xia_liangkuang"), false);
}

void CSmUIMissionSelDlg::OnGridClicked(gx::GxObject* sender) {
  auto* grid = dynamic_cast<gx::GxNode*>(sender);
  if (grid == nullptr) return;
  const int k = GetNameIndex(grid);
  if (k < 0 || k >= kCells || m_nSelSlot < 0 || m_nSelSlot >= kCells) return;
  HideItemTips();
  // A lookup with find adds no entry, unlike the indexing in ShowDrops. A stage without drops, or
  // a grid past the last drop, shows no tip.
  const auto found = m_Drops.find(m_Slots[m_nSelSlot].m_MissionID);
  if (found == m_Drops.end() || static_cast<size_t>(k) >= found->second.size() || m_pTips == nullptr) return;
  const SGLItemInfo& item = found->second[static_cast<size_t>(k)];
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  const bool equipOrGem = item.m_Kind == kItemKind_Equip || item.m_Kind == kItemKind_Gem;
  // Equipment and gem tips use the fixed lift; the others rise by their own height, read after
  // ShowItemTip has filled the tip.
  const float lift = equipOrGem ? kEquipTipLift : tip.getContentSize().height;
  // Grid and tip may have different parents, so the position goes from the grid's parent to world
  // space and from there into the space of the tip's parent, in which setPosition counts.
  gx::GxPoint at = grid->getParent() != nullptr ? grid->getParent()->convertToWorldSpace(grid->getPosition())
                                                 : grid->getPosition();
  if (tip.getParent() != nullptr) at = tip.getParent()->convertToNodeSpace(at);
  at.y += lift;
  // For the last grid an x of 700 becomes 550.
  if (k == kCells - 1) at.x -= kLastTipLeft;
  tip.setPosition(at);
}
