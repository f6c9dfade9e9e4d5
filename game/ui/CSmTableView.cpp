/*
 * Rebuilds the rows in sight after the data, the row count or the offset has changed. The reload
 * to the top and the refresh in place both size the content first, because the visible range is
 * worked out from it, and both end in RebuildRows. Only the path through
 * UpdateTableViewVisibleCells frees the cells outside the range beforehand.
 */
#include "game/ui/CSmTableView.h"

CSmTableView* CSmTableView::create(gx::extension::GxTableViewDataSource* dataSource, const gx::GxSize& size) {
  return create(dataSource, size, nullptr);
}

CSmTableView* CSmTableView::create(gx::extension::GxTableViewDataSource* dataSource, const gx::GxSize& size,
                                   gx::GxNode* container) {
  CSmTableView* table = createAs<CSmTableView>(dataSource, size, container);
  if (table) table->setBounceable(false);
  return table;
}

bool CSmTableView::GetVisibleRange(unsigned int* start, unsigned int* end) {
  // Without this check an empty table would report 0 to 0, which reads as row 0 being in sight.
  if (!m_pDataSource || m_pDataSource->numberOfCellsInTableView(this) == 0) return false;
  int first = 0;
  int last = 0;
  visibleRange(&first, &last);
  *start = static_cast<unsigned int>(first);
  *end = static_cast<unsigned int>(last);
  return true;
}

namespace {

void RebuildRows(CSmTableView* table, unsigned int start, unsigned int end) {
  // The end is included: 3 to 5 rebuilds rows 3, 4 and 5.
  for (unsigned int i = start; i <= end; ++i) table->updateCellAtIndex(i);
}

}  // namespace

void ReloadTableViewToTop(CSmTableView* table) {
  table->updateContentSize();
  // Filled top down, the first row lies at the top of the content, which the smallest offset
  // brings into view; otherwise it lies at the bottom, at the largest offset.
  const bool topDown = table->getVerticalFillOrder() == gx::extension::kGxTableViewFillTopDown;
  table->setContentOffset(
      gx::GxPoint(0, topDown ? table->minContainerOffset().y : table->maxContainerOffset().y), false);
  unsigned int start = 0;
  unsigned int end = 0;
  if (table->GetVisibleRange(&start, &end)) RebuildRows(table, start, end);
}

void UpdateTableViewVisibleCells(CSmTableView* table) {
  unsigned int start = 0;
  unsigned int end = 0;
  if (!table->GetVisibleRange(&start, &end)) return;
  table->FreeCellsOutside(start, end);
  RebuildRows(table, start, end);
}

void CSmTableView::RefreshInPlace() {
  updateContentSize();
  UpdateTableViewVisibleCells(this);
}
