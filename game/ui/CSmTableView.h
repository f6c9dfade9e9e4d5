#pragma once

#include "extensions/gui/GxTableView.h"

// The game's table view: the engine's, without bounce at its ends, able to
// forget the scroll direction it last laid out for (so the next content-size
// update moves to the first row again) and to rebuild the rows in sight.
class CSmTableView : public gx::extension::GxTableView {
 public:
  // Autoreleased, its content sized for the data source's rows; null when it
  // cannot start.
  static CSmTableView* create(gx::extension::GxTableViewDataSource* dataSource, const gx::GxSize& size);
  static CSmTableView* create(gx::extension::GxTableViewDataSource* dataSource, const gx::GxSize& size,
                              gx::GxNode* container);

  void ClearOldDirection() { m_eOldDirection = -1; }

  // The first and last rows in sight; false for a table without rows.
  bool GetVisibleRange(unsigned int* start, unsigned int* end);
  // Sizes the content for the rows again and rebuilds the rows in sight,
  // the row count and, while it is unchanged, the offset kept.
  void RefreshInPlace();
  // Frees the cells of rows outside start ... end.
  void FreeCellsOutside(unsigned int start, unsigned int end) {
    moveCellsOutOfRange(static_cast<int>(start), static_cast<int>(end));
  }
};

// Sizes the content for the rows, moves to the first row without animation
// and rebuilds every row in sight.
void ReloadTableViewToTop(CSmTableView* table);
// After the offset changed: frees the cells of rows that left the view and
// rebuilds every row in sight.
void UpdateTableViewVisibleCells(CSmTableView* table);
