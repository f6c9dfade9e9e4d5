#pragma once

#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxNode.h"

// Enables or disables a button a layout may lack: nothing happens for null.
inline void SetButtonEnabled(gx::GxMenuItem* button, bool enabled) {
  if (button != nullptr) button->setEnabled(enabled);
}
