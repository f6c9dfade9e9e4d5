#pragma once

#include <string>

namespace gx {
class GxNode;
}

// The label (tag 100) in each state picture (tags 1, 2, 3) of a layout
// button; missing pictures and labels are passed over. The text is GBK.
void SetButtonText(gx::GxNode* button, const std::string& text);
