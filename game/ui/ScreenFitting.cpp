/*
 * Holds the design screen size and offset and places nodes by them. Both fit functions compare a
 * width with the screen's, then either stretch from the left edge or centre, with positions
 * converted to the parent's space.
 */
#include "game/ui/ScreenFitting.h"

#include "game/ui/WndKind.h"
#include "gx/scene/GxNode.h"

// Until other values are set, the offset of 0 makes MoveNodeLeft and MoveNodeRight leave nodes
// where they are.
gx::GxSize g_ScreenSize(960, 640);
gx::GxPoint g_ScreenOffset(0, 0);

namespace {

// The screen point (x, 0) in the space of the node's parent (as it is
// without a parent).
gx::GxPoint ScreenPointForNode(gx::GxNode* node, float x) {
  gx::GxNode* parent = node->getParent();
  return parent ? parent->convertToNodeSpace(gx::GxPoint(x, 0)) : gx::GxPoint(x, 0);
}

}  // namespace

void FitImageToScreenWidth(gx::GxNode* window) {
  if (!window || GetWndKind(window) != 4) return;
  gx::GxNode* picture = window->getChildByTag(151);
  if (!picture) return;
  const float width = picture->getContentSize().width;
  // Keeps the division below from a zero width.
  if (width <= 0) return;
  if (width < g_ScreenSize.width) {
    window->setPosition(ScreenPointForNode(window, 0));
    window->setScaleX(g_ScreenSize.width / width);
  } else {
    // On a screen 960 wide, a picture 1000 wide starts at x -20.
    window->setPosition(ScreenPointForNode(window, (g_ScreenSize.width - width) / 2));
  }
}

void FitNodeToScreen(gx::GxNode* node) {
  if (!node) return;
  const gx::GxSize size = node->getContentSize();
  // The size is a divisor below, so a node with no width or height takes the other branch and is
  // only moved.
  if (size.width < g_ScreenSize.width && size.width > 0 && size.height > 0) {
    node->setPosition(ScreenPointForNode(node, 0));
    node->setScaleX(g_ScreenSize.width / size.width);
    node->setScaleY(g_ScreenSize.height / size.height);
  } else {
    node->setPosition(ScreenPointForNode(node, (g_ScreenSize.width - size.width) / 2));
  }
}

void MoveNodeLeft(gx::GxNode* node) {
  // On a screen widened from 960 to 1136 the offset is 88, so a panel at x 0 goes to -88.
  if (node) node->setPositionX(node->getPositionX() - g_ScreenOffset.x);
}

void MoveNodeRight(gx::GxNode* node) {
  if (node) node->setPositionX(node->getPositionX() + g_ScreenOffset.x);
}
