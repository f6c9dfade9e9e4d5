#pragma once

// The window a list's cell shows, for tests that look into list rows.

#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/base/GxArray.h"

namespace dialogkit {

// The first dialog window of the cell at the row; null when the list has no
// table or the row's cell is not laid out.
inline CSmUIXMLBase* CellWindow(CSmUIXMLScrollBase* list, unsigned row) {
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  gx::extension::GxTableViewCell* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
  if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
  for (gx::GxObject* child : *cell->getChildren()) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
  }
  return nullptr;
}

}  // namespace dialogkit
