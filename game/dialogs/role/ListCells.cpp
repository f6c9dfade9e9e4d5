/*
 * Finds the way between a list cell and the controls inside it. ListCellOf climbs from a control
 * to its cell and reads the row number, while the other two go down from a cell to the dialog
 * windows directly under it.
 */
#include "game/dialogs/role/ListCells.h"

#include <cstdint>

#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/base/GxArray.h"

gx::GxNode* ListCellOf(gx::GxNode* node, int& index) {
  index = -1;
  // The search starts at the node itself, so a cell passed in is found too.
  for (gx::GxNode* at = node; at != nullptr; at = at->getParent()) {
    gx::GxNode* mark = at->getChildByTag(CSmUIXMLScrollBase::kCellIndexTag);
    if (mark == nullptr) continue;
    // The row number is stored in the user data pointer itself, not in memory it points to. A
    // number that does not fit an int gives index -1 although the cell is still returned, so a
    // caller should test the index as well.
    const auto row = reinterpret_cast<std::intptr_t>(mark->getUserData());
    index = row < 0 || row > INT32_MAX ? -1 : static_cast<int>(row);
    return at;
  }
  return nullptr;
}

CSmUIXMLBase* ListRowWindowOf(gx::GxNode* cell) {
  gx::GxArray* children = cell != nullptr ? cell->getChildren() : nullptr;
  if (children == nullptr) return nullptr;
  for (gx::GxObject* child : *children) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
  }
  return nullptr;
}

void SetCellMarkShown(gx::GxNode* cell, const std::string& name, bool shown) {
  gx::GxArray* children = cell != nullptr ? cell->getChildren() : nullptr;
  if (children == nullptr) return;
  for (gx::GxObject* child : *children) {
    auto* window = dynamic_cast<CSmUIXMLBase*>(child);
    if (window == nullptr) continue;
    if (gx::GxNode* mark = window->FindWnd(name)) mark->setVisible(shown);
  }
}
