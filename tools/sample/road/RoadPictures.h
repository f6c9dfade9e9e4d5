#pragma once

#include <string>
#include <vector>

namespace gx {
class GxNode;
}  // namespace gx

namespace road {

// The dialogs' pictures shown in the tree (layout pictures and window
// backgrounds, not the main screen's) that the map shows through, a line
// each in drawing order: "road: see-through <picture> alpha <a> over the map
// on <screen>". A picture is see-through where the middle of one of its
// images is neither clear (alpha 0, a blank place) nor opaque, and nearly
// opaque, alpha 200 and more (fainter ones are shades, rings, masks and
// glows, meant to let what lies beneath show); the map shows through it
// unless an opaque picture drawn before it holds its box.
std::vector<std::string> SeeThroughLines(gx::GxNode* root, const std::string& picture);

// The pictures of a lower dialog (not the main screen's) whose rim lies
// inside the box of a dialog drawn over it (the box its pictures span) where
// none of that dialog's opaque pictures covers it: a frame showing through
// the upper dialog's gaps, a line for each pair: "road: through <picture> of
// <lower dialog> under <upper dialog> on <screen>".
std::vector<std::string> ThroughLines(gx::GxNode* root, const std::string& picture);

// The close buttons (layout buttons named "bt_close…") shown in the tree
// whose middle lies off the box of the window that holds them, a line each:
// "road: close <button> off its box <window> on <screen>".
std::vector<std::string> CloseButtonLines(gx::GxNode* root, const std::string& picture);

// The layout image buttons shown in the tree that draw nothing but the
// picture of the window that holds them (no caption, no icon, no picture of
// their own), or nothing but a picture of their own and a caption of blanks:
// an empty box, a line each: "road: empty <button> on <window> on <screen>".
std::vector<std::string> EmptyButtonLines(gx::GxNode* root, const std::string& picture);

// The layout buttons shown in the tree that stand partly off the screen
// (what shows of them: a list's view or a page cuts them first), a
// line each: "road: off screen <button> <x>,<y> <w>x<h> on <screen>", its
// box in screen points from the lower left. A button wholly off it
// (a row slid away) and one still sliding have none.
std::vector<std::string> OffScreenLines(gx::GxNode* root, const std::string& picture);

}  // namespace road
