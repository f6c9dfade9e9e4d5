#pragma once

#include "gx/scene/GxNode.h"

// Shows or hides a layout node that a layout may lack (null does nothing).
inline void SetVisibleIfPresent(gx::GxNode* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}
