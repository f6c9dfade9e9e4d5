#pragma once

#include <string>
#include <vector>

namespace gx {
class GxNode;
class GxRect;
}  // namespace gx

namespace road {

// The layout window a button's or bar's caption names: the button whose
// state holds it, or the bar; null for any other label.
gx::GxNode* CaptionWindow(gx::GxNode& label);
// The text of a layout text window or caption; false for a node that is none.
bool LayoutTextOf(gx::GxNode& node, std::string& text);
// The text's drawn rectangle and its box in the node's own space; false when
// nothing is drawn.
bool TextRectsOf(gx::GxNode& node, gx::GxRect& drawn, gx::GxRect& box);

// What shows on the screen of the tree inside the node, of what shows
// around it: a clipping dialog's root window, a paged window's page, a
// scroll list's view.
gx::GxRect ShownInside(gx::GxNode& node, const gx::GxRect& shown);

// Whether each layout text shown in the tree (the node and every node above
// it visible) lies in its window's box, a line each, depth first: "road:
// text <window> "<text>" drawn <x>,<y> <w>x<h> in its box <x>,<y> <w>x<h>
// on <picture>" (or "beyond its box"), in screen points from the lower left,
// a line break in the text written "\n".
// The texts are the text windows, the captions of buttons and bars (named
// by their button or bar) and what a text input shows, typed or not (named
// by the input; its box lies 5 points inside the input's on either side);
// an empty text draws nothing and has no line.
// Drawn is a system-font text's rendered lines whole (lines its box cannot
// hold draw past it) or a bitmap-font text's glyphs; a text that wraps at
// words has its box's width and the height its lines take. A text window
// inside a button whose box meets the button's draws on the button: its box
// is what the button's box holds of it. A text's box is also held to its
// frames, the boxes of the layout windows and images above it that draw a
// picture (a background, an image), to what shows of the tree there (a
// clipping dialog's root window, a paged window's page, a scroll list's
// view) and to the screen: a text cut by them lies beyond its box, one that
// does not show at all (a row slid off the screen) has no line. A text
// window beside its button (a hint) keeps its own box (on the screen); a
// text that scrolls through a clipping dialog (a notice bar's) may be cut by
// it and by the screen, but not one in a content column at its top, as it
// opens (one dragged away scrolls through it). Texts that still slide or fade
// (or whose windows do) have no line. A bitmap-font text whose font has no
// glyph for some of its characters (spaces aside) has one more line, where its
// middle shows: "road: text <window> "<text>" lacks glyphs for
// "<characters>" on <picture>".
std::vector<std::string> TextBoxLines(gx::GxNode* root, const std::string& picture);

}  // namespace road
