#pragma once

#include <string>
#include <vector>

namespace gx {
class GxNode;
}  // namespace gx

namespace road {

// Whether each layout text shown in the tree (the node and every node above
// it visible) lies in its window's box, a line each, depth first: "road:
// text <window> "<text>" drawn <x>,<y> <w>x<h> in its box <x>,<y> <w>x<h>
// on <picture>" (or "beyond its box"), in screen points from the lower left,
// a line break in the text written "\n".
// The texts are the text windows and the captions of buttons and bars (named
// by their button or bar); an empty text draws nothing and has no line.
// Drawn is a system-font text's rendered lines whole (lines its box cannot
// hold draw past it) or a bitmap-font text's glyphs; a text that wraps at
// words has its box's width and the height its lines take.
std::vector<std::string> TextBoxLines(gx::GxNode* root, const std::string& picture);

}  // namespace road
