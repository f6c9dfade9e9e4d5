#pragma once

#include <string>
#include <vector>

namespace gx {
class GxNode;
}  // namespace gx

namespace road {

// The figures' names shown in the tree (each label the client draws over a
// figure, its figure and every node above it visible) that another name or a
// main screen's button covers, a line each: "road: overlap "<upper name>"
// over "<lower name>" on <picture>", the upper name drawn later (names of the
// scene's figures, or of one dialog's), or "road: overlap <button> over
// "<name>" on <picture>". The main screen lies over the scene: its buttons
// hide what they cover of a name drawn before them (a figure of a dialog over
// the main screen lies over its buttons); a button that still slides or fades
// is left out. Boxes that share four points or less do not meet.
std::vector<std::string> NameOverlapLines(gx::GxNode* root, const std::string& picture);

}  // namespace road
