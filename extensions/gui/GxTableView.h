#pragma once

#include <set>

#include "extensions/gui/GxScrollView.h"

namespace gx::extension {

class GxArrayForObjectSorting;
class GxTableView;
class GxTableViewCell;

enum GxTableViewVerticalFillOrder {
  kGxTableViewFillTopDown = 0,
  kGxTableViewFillBottomUp = 1,
};

// Supplies a table's rows. Not retained by the table.
class GxTableViewDataSource {
 public:
  // The size of every cell.
  virtual GxSize cellSizeForTable(GxTableView* table) = 0;
  // The cell for a row: a new one, or one taken back with dequeueCell.
  virtual GxTableViewCell* tableCellAtIndex(GxTableView* table, unsigned int idx) = 0;
  virtual unsigned int numberOfCellsInTableView(GxTableView* table) = 0;

 protected:
  ~GxTableViewDataSource() = default;
};

// Told of taps on cells and of the end of a fling. Not retained by the table.
class GxTableViewDelegate : public GxScrollViewDelegate {
 public:
  virtual void tableCellTouched(GxTableView* table, GxTableViewCell* cell) = 0;
};

// A scroll view listing equally sized rows along one axis with one cell per
// visible row; cells that leave the view wait in a free list for reuse.
// Row 0 is at the bottom (bottom up, the default) or at the top (top down).
class GxTableView : public GxScrollView, public GxScrollViewDelegate {
 public:
  // Autoreleased and laid out; null when it cannot start.
  static GxTableView* create(GxTableViewDataSource* dataSource, const GxSize& size);
  static GxTableView* create(GxTableViewDataSource* dataSource, const GxSize& size,
                             GxNode* container);

  GxTableView();
  ~GxTableView() override;

  // A new table of class T (a table view), autoreleased and laid out for the
  // data source; null when it cannot start.
  template <class T>
  static T* createAs(GxTableViewDataSource* dataSource, const GxSize& size, GxNode* container) {
    auto* table = new T();
    if (!table->initWithViewSize(size, container)) {
      delete table;
      return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    table->updateContentSize();
    return table;
  }

  bool initWithViewSize(const GxSize& size, GxNode* container);

  GxTableViewDataSource* getDataSource() const { return m_pDataSource; }
  void setDataSource(GxTableViewDataSource* source) { m_pDataSource = source; }
  GxTableViewDelegate* getDelegate() const { return m_pTableViewDelegate; }
  void setDelegate(GxTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }
  GxTableViewVerticalFillOrder getVerticalFillOrder() const { return m_eVordering; }
  // Reloads when cells are in use.
  void setVerticalFillOrder(GxTableViewVerticalFillOrder order);

  // Frees every cell, lays out again and fills the view.
  void reloadData();
  // Sizes the container for the rows and, after a change of direction, shows
  // row 0.
  void updateContentSize();
  // The cell in use for the row, or null.
  GxTableViewCell* cellAtIndex(unsigned int idx);
  // Asks the data source again for the row's cell.
  void updateCellAtIndex(unsigned int idx);
  // A freed cell, autoreleased, or null.
  GxTableViewCell* dequeueCell();
  // The row at a point of the container, within 0 and the last row; -1 for
  // an empty table.
  int indexFromOffset(GxPoint offset);

  // On: a fill pass runs only when the first visible row changed. Either way
  // the next pass runs.
  void SetOpenIndexState(bool state);
  // Slides the visible cells in from one view width to the right, one after
  // another, delayStep seconds apart.
  void PlayCellsMoveInAction(float moveSeconds, float delayStep);

  void gxTouchEnded(GxTouch* touch, GxEvent* event) override;

  // The fill pass.
  void scrollViewDidScroll(GxScrollView* view) override;
  void scrollViewDidZoom(GxScrollView*) override {}
  void scrollViewDistance(bool up) override;

 protected:
  GxPoint offsetFromIndex(unsigned int idx);
  void moveCellOutOfSight(GxTableViewCell* cell);
  // The first and last visible rows at the current offset.
  void visibleRange(int* start, int* end);
  // Frees the cells in use of rows before start and after end (rows past the
  // last one stay). The data source must hold at least one row.
  void moveCellsOutOfRange(int start, int end);

  GxTableViewVerticalFillOrder m_eVordering = kGxTableViewFillBottomUp;
  std::set<unsigned int>* m_pIndices = nullptr;
  GxArrayForObjectSorting* m_pCellsUsed = nullptr;
  GxArrayForObjectSorting* m_pCellsFreed = nullptr;
  GxTableViewDataSource* m_pDataSource = nullptr;
  GxTableViewDelegate* m_pTableViewDelegate = nullptr;
  int m_eOldDirection = -1;
  int m_nPageCellCount = -1;
  int m_nLastStartIndex = -1;
  bool m_bOpenIndexState = false;
};

}  // namespace gx::extension
