#pragma once

#include <string>

#include "gx/base/GxColor.h"

namespace gx {
class GxNode;
}

// The label (tag 100) of each state node (tags 1, 2, 3: normal, selected,
// disabled) of a layout button; a null button and missing nodes or labels
// are passed over.

// The text, given in GBK.
void SetButtonText(gx::GxNode* button, const std::string& text);
void SetButtonTextColor(gx::GxNode* button, const gx::_gxColor3B& colour);
void SetButtonFontSize(gx::GxNode* button, int size);
