#pragma once

#include <string>

#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"

namespace gx {
class GxLabelBMFont;
class GxLabelTTF;
class GxNode;
}  // namespace gx

class CSmLabel;

// printf-style texts in the game's GBK on labels: the formatted text (at most
// 9,999 bytes, 255 for bitmap fonts, cut on a character boundary) is
// converted to UTF-8 and set. Nothing for a null label; a text that does not
// convert leaves the label empty. Main thread only.
void SetLabelText(gx::GxLabelTTF* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetTTFLabelText(gx::GxLabelTTF* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetLabelBMFontText(gx::GxLabelBMFont* label, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A layout text: a system-font label (tag 100) of the given box (width only
// when it wraps) at position in parent, anchored at its lower left corner.
// Null, adding nothing, when the label cannot be made.
CSmLabel* AddTextLabel(gx::GxNode* parent, const std::string& text, float fontSize, const gx::GxSize& size,
                       const gx::GxPoint& position, int horizontalAlignment, int verticalAlignment,
                       const gx::_gxColor3B& colour, bool wrap, int zOrder);
