#pragma once

#include <string>
#include <vector>

namespace gx {
class GxNode;
}  // namespace gx

namespace road {

// The controls shown in the tree (the node and every node above it visible)
// that overlap where no layout means them to, a line each in drawing order:
// "road: overlap <upper> over <lower> on <picture>".
// The controls are the layout buttons, the layout pictures and windows that
// draw an image, and the shown layout texts (their drawn rectangle, named as
// in TextBoxLines). A control never overlaps a node above or below it in the
// tree. Two controls of one window overlap when both are buttons that take
// taps or when a button with an image or a picture is drawn over a text;
// two controls of different windows when they cut each other, neither box
// holding the other.
// A dialog lies over the dialogs drawn before it: what a picture of it covers
// of theirs is not seen, and a control of it on such a picture overlaps
// nothing there. The main screen lies under every dialog.
std::vector<std::string> OverlapLines(gx::GxNode* root, const std::string& picture);

// The name of the top layout window above the node (or the node itself): the
// window its layout's root holds, which names the dialog; empty for a node of
// the scene.
std::string DialogOf(gx::GxNode& node);

// The node's children in drawing order (by z order, ties in the order added).
std::vector<gx::GxNode*> DrawnChildren(gx::GxNode& node);

}  // namespace road
