/*
 * Shows equally sized rows in a scrolling container while holding cells only for the rows near the
 * view. A fill pass turns the content offset into a row range, frees the used cells outside it and
 * asks the data source for missing ones, which the source can serve from the free list through
 * dequeueCell. The used list, sorted by row, and the index set describe the same rows and have to
 * change together. Initialisation must come first, because the fill and lookup methods use the
 * lists without a null check.
 */
#include "extensions/gui/GxTableView.h"

#include "extensions/gui/GxArrayForObjectSorting.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/input/GxTouch.h"

namespace gx::extension {

namespace {

// Added to the view width, so a cell starts its slide clear of its final place by a little more
// than one view.
constexpr float kMoveInGap = 5.0f;

}  // namespace

GxTableView* GxTableView::create(GxTableViewDataSource* dataSource, const GxSize& size) {
  return create(dataSource, size, nullptr);
}

GxTableView* GxTableView::create(GxTableViewDataSource* dataSource, const GxSize& size,
                                 GxNode* container) {
  return createAs<GxTableView>(dataSource, size, container);
}

GxTableView::GxTableView() = default;

// A table whose initialisation failed early is deleted with null lists, hence the two tests. The
// index set is a plain heap object, and deleting null does nothing.
GxTableView::~GxTableView() {
  delete m_pIndices;
  if (m_pCellsUsed) m_pCellsUsed->release();
  if (m_pCellsFreed) m_pCellsFreed->release();
}

// Lets go of the lists of an earlier call before making new ones, so calling it again does not
// leak them.
bool GxTableView::initWithViewSize(const GxSize& size, GxNode* container) {
  if (!GxScrollView::initWithViewSize(size, container)) return false;
  if (m_pCellsUsed) m_pCellsUsed->release();
  if (m_pCellsFreed) m_pCellsFreed->release();
  delete m_pIndices;
  m_pCellsUsed = new GxArrayForObjectSorting();
  m_pCellsFreed = new GxArrayForObjectSorting();
  m_pIndices = new std::set<unsigned int>();
  m_pTableViewDelegate = nullptr;
  m_eVordering = kGxTableViewFillBottomUp;
  setDirection(kGxScrollViewDirectionVertical);
  // The table's own setDelegate takes a table delegate and hides the base one, so the base is
  // named here to route the scroll callbacks to this object.
  GxScrollView::setDelegate(this);
  return true;
}

void GxTableView::setVerticalFillOrder(GxTableViewVerticalFillOrder order) {
  if (m_eVordering == order) return;
  m_eVordering = order;
  // Cell positions depend on the order, so cells in use have to be placed afresh. With none in
  // use, the next fill places them by the new order.
  if (m_pCellsUsed->count() > 0) reloadData();
}

void GxTableView::reloadData() {
  // The cells are not taken out of the list while it is being walked; the list is replaced as a
  // whole afterwards, together with clearing the index set.
  for (GxObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<GxTableViewCell*>(object);
    m_pCellsFreed->addObject(cell);
    cell->reset();
    if (cell->getParent() == m_pContainer) m_pContainer->removeChild(cell, true);
  }
  m_pIndices->clear();
  m_pCellsUsed->release();
  m_pCellsUsed = new GxArrayForObjectSorting();
  // Has to precede the fill: top-down positions are counted from the container's height.
  updateContentSize();
  if (m_pDataSource && m_pDataSource->numberOfCellsInTableView(this) > 0) {
    scrollViewDidScroll(this);
  }
}

void GxTableView::updateContentSize() {
  if (!m_pDataSource) return;
  const GxSize cellSize = m_pDataSource->cellSizeForTable(this);
  const auto count = static_cast<float>(m_pDataSource->numberOfCellsInTableView(this));
  GxSize size;
  if (m_eDirection == kGxScrollViewDirectionHorizontal) {
    size = GxSize(count * cellSize.width, cellSize.height);
    // Worked out once per axis choice, while still -1: a view 110 wide with cells 20 wide gives 5,
    // the fraction being cut off. Later calls keep that number.
    if (m_nPageCellCount == -1 && cellSize.width > 0) {
      m_nPageCellCount = static_cast<int>(m_tViewSize.width / cellSize.width);
    }
  } else {
    size = GxSize(cellSize.width, count * cellSize.height);
    if (m_nPageCellCount == -1 && cellSize.height > 0) {
      m_nPageCellCount = static_cast<int>(m_tViewSize.height / cellSize.height);
    }
  }
  setContentSize(size);
  // A call with an unchanged direction sets no offset. Top down, row 0 lies at the container's
  // upper end, so the lowest offset is used there instead of 0.
  if (m_eDirection != m_eOldDirection) {
    if (m_eDirection == kGxScrollViewDirectionHorizontal) {
      setContentOffset(GxPoint(0, 0), false);
    } else if (m_eVordering == kGxTableViewFillTopDown) {
      setContentOffset(GxPoint(0, minContainerOffset().y), false);
    } else {
      setContentOffset(GxPoint(0, 0), false);
    }
    m_eOldDirection = m_eDirection;
  }
}

GxTableViewCell* GxTableView::cellAtIndex(unsigned int idx) {
  if (m_pIndices->count(idx) == 0) return nullptr;
  return static_cast<GxTableViewCell*>(m_pCellsUsed->objectWithObjectID(idx));
}

void GxTableView::updateCellAtIndex(unsigned int idx) {
  if (idx == GxTableViewCell::kNoRow || !m_pDataSource) return;
  const unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
  // The zero test comes first because count - 1 would wrap to the largest unsigned value.
  if (count == 0 || idx > count - 1) return;
  // The old cell is freed before the source is asked, so dequeueCell may hand that same cell back.
  // If the source then returns null, the row stays without a cell.
  if (GxTableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
  GxTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
  if (!cell) return;
  cell->setAnchorPoint(GxPoint(0, 0));
  cell->setPosition(offsetFromIndex(idx));
  // The row is also the sorting id, so it must be set before the sorted insertion.
  cell->setIdx(idx);
  if (cell->getParent() != m_pContainer) m_pContainer->addChild(cell);
  m_pCellsUsed->insertSortedObject(cell);
  m_pIndices->insert(idx);
}

// reset comes after the erase, which reads the cell's row. The other way round kNoRow would be
// erased and the row would stay marked as in use.
void GxTableView::moveCellOutOfSight(GxTableViewCell* cell) {
  m_pCellsFreed->addObject(cell);
  m_pCellsUsed->removeSortedObject(cell);
  m_pIndices->erase(cell->getIdx());
  cell->reset();
  if (cell->getParent() == m_pContainer) m_pContainer->removeChild(cell, true);
}

GxTableViewCell* GxTableView::dequeueCell() {
  if (m_pCellsFreed->count() == 0) return nullptr;
  GxObject* cell = m_pCellsFreed->objectAtIndex(0);
  // Keeps the cell alive while the free list lets go of it; the autorelease below balances this,
  // so the caller owns nothing.
  cell->retain();
  m_pCellsFreed->removeObjectAtIndex(0);
  cell->autorelease();
  return static_cast<GxTableViewCell*>(cell);
}

// Gives the lower left corner of a row's cell. With 5 rows 20 high (container 100), row 0 is at y
// 0 bottom up and at 100 - 0 - 20 = 80 top down.
GxPoint GxTableView::offsetFromIndex(unsigned int idx) {
  const GxSize cellSize = m_pDataSource->cellSizeForTable(this);
  const auto row = static_cast<float>(idx);
  GxPoint offset = m_eDirection == kGxScrollViewDirectionHorizontal
                       ? GxPoint(cellSize.width * row, 0)
                       : GxPoint(0, cellSize.height * row);
  if (m_eVordering == kGxTableViewFillTopDown) {
    offset.y = m_pContainer->getContentSize().height - offset.y - cellSize.height;
  }
  return offset;
}

// The inverse of offsetFromIndex, so top down it expects the lower edge of a cell: in a container
// 100 high with cells 20 high, y 80 gives row 0 and y 40 gives row 2. Results are clamped: with 5
// rows, a quotient of 5.0 gives 4 and -0.5 gives 0.
int GxTableView::indexFromOffset(GxPoint offset) {
  if (!m_pDataSource) return -1;
  const int count = static_cast<int>(m_pDataSource->numberOfCellsInTableView(this));
  if (count == 0) return -1;
  const GxSize cellSize = m_pDataSource->cellSizeForTable(this);
  if (m_eVordering == kGxTableViewFillTopDown) {
    offset.y = m_pContainer->getContentSize().height - offset.y - cellSize.height;
  }
  const float raw = m_eDirection == kGxScrollViewDirectionHorizontal ? offset.x / cellSize.width
                                                                     : offset.y / cellSize.height;
  // Beyond the int range (or not a number) the clamping below still holds.
  int index = 0;
  if (raw >= static_cast<float>(count)) {
    index = count - 1;
  } else if (raw > 0) {
    index = static_cast<int>(raw);
  }
  return index;
}

void GxTableView::SetOpenIndexState(bool state) {
  m_bOpenIndexState = state;
  // No start row is -1 while the table has rows, so the next pass cannot be skipped.
  m_nLastStartIndex = -1;
}

// Starts at the view's corner in the container and steps one view further for the end. Top down at
// scale 1, with a view 40 high, 5 rows of 20 and a content offset of -60, start is taken at 60 +
// 40 - 20 = 80, row 0, and end at 80 - 40 = 40, row 2, which just touches the border.
void GxTableView::visibleRange(int* start, int* end) {
  const GxSize cellSize = m_pDataSource->cellSizeForTable(this);
  const float viewHeight = m_tViewSize.height / m_pContainer->getScaleY();
  GxPoint offset = getContentOffset() * -1.0f;
  if (m_eVordering == kGxTableViewFillTopDown) offset.y += viewHeight - cellSize.height;
  *start = indexFromOffset(offset);
  if (m_eVordering == kGxTableViewFillTopDown) {
    offset.y -= viewHeight;
  } else {
    offset.y += viewHeight;
  }
  offset.x += m_tViewSize.width / m_pContainer->getScaleX();
  *end = indexFromOffset(offset);
}

void GxTableView::scrollViewDidScroll(GxScrollView*) {
  if (!m_pDataSource) return;
  const unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
  if (count == 0) return;
  int start = 0;
  int end = 0;
  visibleRange(&start, &end);
  moveCellsOutOfRange(start, end);
  // Cells out of range were freed above, so they go even when the fill is skipped.
  if (m_nLastStartIndex == start && m_bOpenIndexState) return;
  for (auto i = static_cast<unsigned int>(start); i <= static_cast<unsigned int>(end); ++i) {
    // Rows from m_nPageCellCount on are fetched anew in each fill: with a count of 5, row 3 keeps
    // its cell while row 7 is asked for again.
    if (m_pIndices->count(i) == 0 || static_cast<int>(i) >= m_nPageCellCount) {
      updateCellAtIndex(i);
    }
  }
  m_nLastStartIndex = start;
}

// The used list is sorted by row, so only its ends need looking at. With rows 2 to 6 in use and a
// range of 4 to 5, the first loop frees 2 and 3, the second 6. With no rows at all, lastRow would
// wrap around.
void GxTableView::moveCellsOutOfRange(int start, int end) {
  const unsigned int lastRow = m_pDataSource->numberOfCellsInTableView(this) - 1;
  while (m_pCellsUsed->count() > 0) {
    auto* cell = static_cast<GxTableViewCell*>(m_pCellsUsed->objectAtIndex(0));
    if (cell->getIdx() >= static_cast<unsigned int>(start)) break;
    moveCellOutOfSight(cell);
  }
  while (m_pCellsUsed->count() > 0) {
    auto* cell = static_cast<GxTableViewCell*>(m_pCellsUsed->lastObject());
    const unsigned int idx = cell->getIdx();
    if (idx <= static_cast<unsigned int>(end) || idx > lastRow) break;
    moveCellOutOfSight(cell);
  }
}

void GxTableView::scrollViewDistance(bool up) {
  if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDistance(up);
}

void GxTableView::gxTouchEnded(GxTouch* touch, GxEvent* event) {
  if (!isVisible()) return;
  // Only a single touch that did not move counts as a tap.
  if (m_pTouches->count() == 1 && !isTouchMoved() && m_pDataSource) {
    GxPoint point = m_pContainer->convertToNodeSpace(touch->getLocation());
    if (m_eVordering == kGxTableViewFillTopDown) {
      // indexFromOffset takes a cell's lower edge top down. For cells 20 high in a container of
      // 100, a tap at y 90 becomes 70, then 100 - 70 - 20 = 10, which is row 0.
      point.y -= m_pDataSource->cellSizeForTable(this).height;
    }
    const int idx = indexFromOffset(point);
    GxTableViewCell* cell = idx < 0 ? nullptr : cellAtIndex(static_cast<unsigned int>(idx));
    if (cell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellTouched(this, cell);
  }
  GxScrollView::gxTouchEnded(touch, event);
}

void GxTableView::PlayCellsMoveInAction(float moveSeconds, float delayStep) {
  if (!m_pDataSource || m_pDataSource->numberOfCellsInTableView(this) == 0) return;
  int start = 0;
  int end = 0;
  visibleRange(&start, &end);
  for (int i = start; i <= end; ++i) {
    GxTableViewCell* cell = cellAtIndex(static_cast<unsigned int>(i));
    if (!cell) continue;
    // Read before the shift, because it is also where the slide ends.
    const GxPoint position = cell->getPosition();
    cell->setPositionX(position.x + kMoveInGap + m_tViewSize.width);
    // The first action only waits: with a delayStep of 0.1 and start at row 3, row 5 begins to
    // move after 0.2 s.
    cell->runAction(GxSequence::create(
        GxActionInterval::create(static_cast<float>(i - start) * delayStep),
        GxMoveTo::create(moveSeconds, position)));
  }
}

}  // namespace gx::extension
