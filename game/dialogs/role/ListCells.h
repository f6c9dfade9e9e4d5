#pragma once

class CSmUIXMLBase;
namespace gx {
class GxNode;
}

// The list cell that holds the node: the nearest ancestor carrying the
// row-index mark; its index through index (-1 when none).
gx::GxNode* ListCellOf(gx::GxNode* node, int& index);
// The first dialog window among the cell's children; null when none.
CSmUIXMLBase* ListRowWindowOf(gx::GxNode* cell);
