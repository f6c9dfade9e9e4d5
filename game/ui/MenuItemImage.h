#pragma once

#include <string>

namespace gx {
class GxMenuItem;
}

// Shows the imageset picture at address in one state of a layout button (0
// normal, 1 selected, 2 disabled), at the size the button showed before.
// False, leaving the button as it was, when the state, the button's picture
// for it, the image or its texture is missing.
bool SetMenuItemStateImage(gx::GxMenuItem* item, const std::string& address, int state);
