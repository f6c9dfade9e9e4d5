/*
 * Lists the names of the dynamic activities in the game state and tells the content layer which
 * one to show. A row number is a position in the definitions map, not an activity ID, so a change
 * to the map can move an activity to another row. FillRow writes the ID into the row's panel, and
 * touches and MarkSelected later read it back from there. The selected ID is kept in the layer
 * rather than in the panels, so refilled rows can get their highlight from it.
 */
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"

#include <algorithm>
#include <iterator>

#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/CSmUIDynamicActivityLeftSub.h"
#include "game/state/GameData.h"
#include "game/ui/CreateLayer.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"

namespace {

// Seven rows of 69 take 483 of the table's 489 points, while eight take 552. Bouncing therefore
// starts with the first count that does not fit.
constexpr unsigned kLeastRows = 7;
constexpr unsigned kBounceRows = 8;

const std::map<uint32_t, SDynamicActivityToClientData>& Definitions() {
  return g_GameData.m_sDynamicActivityGroup;
}

// Rows past the last activity lose their name and ID, because a reused panel may still carry those
// of another activity. With three activities, rows 3 to 6 are such rows.
void FillRow(CSmUIDynamicActivityLeftSub* panel, unsigned row, uint32_t selected) {
  const auto& definitions = Definitions();
  if (row >= definitions.size()) {
    panel->SetActivityName("");
    panel->SetRelativeActivitySignID(CSmUIDynamicActivityLeftSub::kNoActivity);
    panel->setVisible(false);
    return;
  }
  // The map has no access by index, so this walks from its start; the size check above keeps the
  // walk inside it.
  const auto& [id, definition] = *std::next(definitions.begin(), row);
  panel->SetActivityName(definition.m_Texts[0]);
  panel->SetRelativeActivitySignID(id);
  panel->setVisible(true);
  panel->SetSelected(id == selected);
}

}  // namespace

TableViewActivityNameListLayer* TableViewActivityNameListLayer::create() {
  return CreateLayer<TableViewActivityNameListLayer>();
}

bool TableViewActivityNameListLayer::init() {
  if (!gx::GxLayer::init()) return false;
  m_pTableView = gx::extension::GxTableView::create(this, gx::GxSize(273, 489));
  if (m_pTableView == nullptr) return false;
  m_pTableView->setDirection(gx::extension::kGxScrollViewDirectionVertical);
  m_pTableView->setPosition(gx::GxPoint(0, 0));
  m_pTableView->setDelegate(this);
  m_pTableView->setVerticalFillOrder(gx::extension::kGxTableViewFillTopDown);
  // The layer's child list keeps the table alive; m_pTableView is a plain pointer that owns
  // nothing.
  addChild(m_pTableView);
  return true;
}

void TableViewActivityNameListLayer::SetTouchPriority(int priority) {
  if (m_pTableView != nullptr) gx::GxDirector::sharedDirector()->getTouchDispatcher()->setPriority(priority, m_pTableView);
}

void TableViewActivityNameListLayer::ReloadData() {
  if (m_pTableView != nullptr) m_pTableView->reloadData();
}

// Starts from the minimum offset, the top of the list, and adds 69 for each activity before the
// selected one. With a minimum of -201 and a maximum of 0, one row before gives -132, while three
// would give 6 and are held at 0.
void TableViewActivityNameListLayer::ScrollToSelected() {
  if (m_pTableView == nullptr) return;
  const auto& definitions = Definitions();
  gx::GxPoint offset = m_pTableView->minContainerOffset();
  if (m_nSelectedActivityID == kNoActivity) {
    if (definitions.size() >= kBounceRows) offset.y += kRowHeight / 2;
  } else {
    // lower_bound also works when the selected activity has left the map: it yields the place
    // where its ID would stand.
    const auto before = std::distance(definitions.begin(), definitions.lower_bound(m_nSelectedActivityID));
    offset.y = std::min(offset.y + kRowHeight * static_cast<float>(before), m_pTableView->maxContainerOffset().y);
  }
  m_pTableView->setContentOffset(offset, false);
}

// The index counts only when no panel shows the current selection; the old ID is then dropped, and
// an index out of range leaves none selected.
void TableViewActivityNameListLayer::SelectActivity(int index) {
  if (m_nSelectedActivityID != kNoActivity) {
    if (MarkSelected(m_nSelectedActivityID)) return;
    m_nSelectedActivityID = kNoActivity;
  }
  const auto& definitions = Definitions();
  if (index >= 0 && static_cast<size_t>(index) < definitions.size()) {
    m_nSelectedActivityID = std::next(definitions.begin(), index)->first;
  }
  MarkSelected(m_nSelectedActivityID);
}

bool TableViewActivityNameListLayer::MarkSelected(uint32_t activityID) {
  bool matched = false;
  // The loop goes on after a match, since the remaining panels still have to lose their highlight.
  for (CSmUIDynamicActivityLeftSub* panel : g_DynamicActivityLeftSubList) {
    const bool selected = panel->GetRelativeActivitySignID() == activityID;
    panel->SetSelected(selected);
    if (!selected) continue;
    matched = true;
    ShowInContent(activityID);
  }
  return matched;
}

void TableViewActivityNameListLayer::ShowInContent(uint32_t activityID) {
  if (m_pContentLayer != nullptr) m_pContentLayer->ShowActivity(activityID);
}

void TableViewActivityNameListLayer::tableCellTouched(gx::extension::GxTableView*,
                                                      gx::extension::GxTableViewCell* cell) {
  auto* touched = dynamic_cast<CSmUIDynamicActivityLeftSub*>(cell->getChildByTag(kPanelTag));
  if (touched == nullptr || touched->GetRelativeActivitySignID() == kNoActivity) return;
  // Compares panels rather than IDs, so exactly the touched one is highlighted.
  for (CSmUIDynamicActivityLeftSub* panel : g_DynamicActivityLeftSubList) panel->SetSelected(panel == touched);
  ShowInContent(touched->GetRelativeActivitySignID());
  m_nSelectedActivityID = touched->GetRelativeActivitySignID();
}

gx::GxSize TableViewActivityNameListLayer::cellSizeForTable(gx::extension::GxTableView*) {
  // ScrollToSelected computes with the same row height, so the two must stay equal for it to land
  // on a row.
  return gx::GxSize(277, kRowHeight);
}

gx::extension::GxTableViewCell* TableViewActivityNameListLayer::tableCellAtIndex(gx::extension::GxTableView* table,
                                                                                 unsigned int idx) {
  // A dequeued cell already holds a panel under kPanelTag, which is refilled for the new index.
  // Only a new cell builds one; cell and panel are both autoreleased, and addChild keeps the panel
  // for as long as the cell has it.
  gx::extension::GxTableViewCell* cell = table->dequeueCell();
  if (cell == nullptr) {
    cell = new ActivityNameTableViewCell();
    cell->autorelease();
    auto* panel = new CSmUIDynamicActivityLeftSub();
    panel->BuildDlg();
    panel->autorelease();
    FillRow(panel, idx, m_nSelectedActivityID);
    cell->addChild(panel, 0, kPanelTag);
  } else if (auto* panel = dynamic_cast<CSmUIDynamicActivityLeftSub*>(cell->getChildByTag(kPanelTag))) {
    FillRow(panel, idx, m_nSelectedActivityID);
  }
  return cell;
}

unsigned int TableViewActivityNameListLayer::numberOfCellsInTableView(gx::extension::GxTableView*) {
  const auto count = static_cast<unsigned>(Definitions().size());
  // The table asks while it is being made too, before the list holds it.
  if (m_pTableView != nullptr) m_pTableView->setBounceable(count >= kBounceRows);
  return std::max(count, kLeastRows);
}
