#pragma once

namespace gx {
class GxNode;
}

// Puts a playing effect on node at its centre, as the child with the tag
// (101100 + zOrder for a tag below 0), replacing an earlier one; effect id -1
// hides and removes it instead.
void ResetNodeEffect(gx::GxNode* node, int effectId, int zOrder, int tag);

// A new playing effect added to node at its centre as the child with the tag;
// null when none can be made.
gx::GxNode* AddCentredEffect(gx::GxNode* node, int effectId, int zOrder, int tag);
