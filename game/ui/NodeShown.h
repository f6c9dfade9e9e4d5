#pragma once

#include "gx/scene/GxNode.h"

// Shows or hides a node a layout may lack: nothing happens for null.
inline void SetNodeShown(gx::GxNode* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}
