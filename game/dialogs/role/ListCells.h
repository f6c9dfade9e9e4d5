#pragma once

#include <string>

class CSmUIXMLBase;
namespace gx {
class GxNode;
}

// The rows' slide-in when a list shows: seconds per row and the delay from
// one row to the next.
inline constexpr float kCellsMoveSeconds = 0.2f;
inline constexpr float kCellsDelayStep = 0.1f;

// The list cell that holds the node: the nearest ancestor carrying the
// row-index mark; its index through index (-1 when none).
gx::GxNode* ListCellOf(gx::GxNode* node, int& index);
// The first dialog window among the cell's children; null when none.
CSmUIXMLBase* ListRowWindowOf(gx::GxNode* cell);
// Every dialog window among the cell's children shows or hides its node of
// that name (a selection mark); nothing for a null cell.
void SetCellMarkShown(gx::GxNode* cell, const std::string& name, bool shown);
