#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

// Shows or hides the node; nothing for null.
void SetNodeShown(gx::GxNode* node, bool shown);
// Scales a node on both axes and moves it so that the centre of its content
// stays where it was at scale 1 (for a node anchored at its lower left corner).
void ScaleNodeFromCenter(gx::GxNode* node, float scale);
// The node's position plus the positions of its parents up to, not including,
// the ancestor (or up to the root). Scale, rotation and anchors are not applied.
gx::GxPoint GetPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor);
// GetPosInAncestor plus half the node's content size.
gx::GxPoint GetCenterPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor);
