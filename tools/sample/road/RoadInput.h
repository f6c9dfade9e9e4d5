#pragma once

#include <string>

namespace gx {
class GxNode;
}

// The scripted player's hands: touches and typing sent through the same
// platform entries a window uses (the GL view's touch entry in frame pixels,
// the text-input dispatcher), so the client sees a player, not a test.
namespace road {

// A finger goes down on, or comes up from, the middle of the node as the
// screen shows it, or a point dx, dy design points right of and above it.
void TouchDown(gx::GxNode* node, float dx = 0, float dy = 0);
void TouchUp(gx::GxNode* node, float dx = 0, float dy = 0);
// The finger, down, moves to the point dx, dy design points from the node's
// middle.
void TouchMove(gx::GxNode* node, float dx, float dy);
// Text typed on the keyboard ("\n" is the return key).
void Type(const std::string& text);
// The platform keyboard is up (a text field edits) or the view is still
// shifted for it.
bool IsKeyboardBusy();

}  // namespace road
