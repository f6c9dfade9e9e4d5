#pragma once

#include "gx/scene/GxNode.h"

// Removes the node from its parent with clean-up, keeping it alive until the
// current frame ends: the caller, often the node's own update, may still be
// running on it.
inline void LeaveParent(gx::GxNode* node) {
  node->retain();
  node->autorelease();
  node->removeFromParentAndCleanup(true);
}
