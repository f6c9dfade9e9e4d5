#pragma once

namespace gx {
class GxNode;
}

// The order a dialog's effects take among their node's children.
constexpr int kNodeEffectZ = 10;
// The glowing circle under a figure's stand, and its tag.
constexpr int kStandCircleEffect = 285;
constexpr int kStandCircleEffectTag = 100024;

// Puts a playing effect on node at its centre, as the child with the tag
// (101100 + zOrder for a tag below 0), replacing an earlier one; effect id -1
// hides and removes it instead.
void ResetNodeEffect(gx::GxNode* node, int effectId, int zOrder, int tag);

// A new playing effect added to node at its centre as the child with the tag;
// null when none can be made.
gx::GxNode* AddCentredEffect(gx::GxNode* node, int effectId, int zOrder, int tag);
