#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

// Shows or hides the node; nothing for null.
void SetNodeShown(gx::GxNode* node, bool shown);
// The height of the node's content; 0 for null.
float HeightOf(gx::GxNode* node);
// Moves the node to height y, keeping its x; nothing for null.
void SetY(gx::GxNode* node, float y);
// Scales a node on both axes and moves it so that the centre of its content
// stays where it was at scale 1 (for a node anchored at its lower left corner).
void ScaleNodeFromCenter(gx::GxNode* node, float scale);
// The node's position plus the positions of its parents up to, not including,
// the ancestor (or up to the root). Scale, rotation and anchors are not applied.
gx::GxPoint GetPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor);
// GetPosInAncestor plus half the node's content size.
gx::GxPoint GetCenterPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor);
