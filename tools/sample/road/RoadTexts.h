#pragma once

#include <string>

namespace gx {
class GxNode;
}  // namespace gx

namespace road {

// Whether a layout text window's text, as drawn, lies in the window's box,
// as one line of the road's printout: "road: text <window> "<text>" drawn
// <x>,<y> <w>x<h> in its box <x>,<y> <w>x<h>" (or "beyond its box"), in
// screen points from the lower left. Drawn is a system-font text's rendered
// lines whole (lines its box cannot hold draw past it, or are cut off) or a
// bitmap-font text's glyphs; a text that wraps at words has its box's width
// and the height its lines take. "road: text <window> not shown" when the
// window is hidden or no text window ("(none)" for no window); empty for an
// empty text, which draws nothing.
std::string TextBoxLine(gx::GxNode* text);

}  // namespace road
