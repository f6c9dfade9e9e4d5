#pragma once

namespace gx {
class GxNode;
}

// The touch weight of a node from its place in the tree: the z-orders of the
// node and its ancestors, each ten times the weight of the one below it, the
// whole scaled as if the chain were ten nodes deep. A node whose chain has
// higher z-orders, weighted by depth, weighs more; menus and dialogs register
// at the negated weight, so the heavier node is asked first. The sum is exact
// up to 2^30 and squeezed beyond (keeping its order) to fit a priority.
int GetTouchPriority(gx::GxNode* node);
