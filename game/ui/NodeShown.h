#pragma once

#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxNode.h"

// Shows or hides a node a layout may lack: nothing happens for null.
inline void SetNodeShown(gx::GxNode* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}

// Enables or disables a button a layout may lack: nothing happens for null.
inline void SetButtonEnabled(gx::GxMenuItem* button, bool enabled) {
  if (button != nullptr) button->setEnabled(enabled);
}
