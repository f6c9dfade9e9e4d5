#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr const char* kMessageBoxLayouts[] = {"ui_MessageBox.layout", "ui_MessageBoxAskRelive.layout"};
}  // namespace sample

// The message boxes' layouts, on the login road's imageset: a framed panel
// of 480 × 200 in the middle of the design with the text over its width, the
// OK and cancel buttons and a close button in its bottom right corner.
void WriteSampleMessageBoxes(CSampleWriter& out);
