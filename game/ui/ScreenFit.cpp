/*
 * Fits nodes to the design screen held in the two globals below. Narrow pictures are stretched
 * from the left edge, wide ones keep their scale and are centred, and edge panels shift by the
 * offset.
 */
#include "game/ui/ScreenFit.h"

#include "game/ui/WndKind.h"
#include "game/ui/SmGUIWndCell.h"
#include "gx/scene/GxNode.h"

gx::GxSize g_ScreenSize;
gx::GxPoint g_ScreenOffset;

namespace {

constexpr int kImageSpriteTag = 151;

// setPosition works in the parent's space, so a screen point has to be converted first; without a
// parent it is used as it is.
gx::GxPoint InParent(gx::GxNode* node, const gx::GxPoint& point) {
  gx::GxNode* parent = node->getParent();
  return parent ? parent->convertToNodeSpace(point) : point;
}

}  // namespace

void FitImageToScreenWidth(gx::GxNode* window) {
  if (!window || GetWndKind(window) != wnd_type_Image || !window->getParent()) return;
  gx::GxNode* sprite = window->getChildByTag(kImageSpriteTag);
  if (!sprite) return;
  const gx::GxSize size = sprite->getContentSize();
  const float W = g_ScreenSize.width;
  if (size.width < W) {
    window->setPosition(InParent(window, gx::GxPoint(0, 0)));
    // A picture 960 wide on a screen 1200 wide gets an x scale of 1.25; the height is not touched.
    window->setScaleX(W / size.width);
  } else {
    // A picture 1200 wide on a screen 960 wide starts at x -120, so both sides lose the same
    // amount.
    window->setPosition(InParent(window, gx::GxPoint((W - size.width) / 2, 0)));
  }
}

void FitNodeToScreen(gx::GxNode* node) {
  if (!node) return;
  const gx::GxSize size = node->getContentSize();
  if (size.width < g_ScreenSize.width) {
    node->setPosition(InParent(node, gx::GxPoint(0, 0)));
    node->setScaleX(g_ScreenSize.width / size.width);
    node->setScaleY(g_ScreenSize.height / size.height);
  } else {
    // Here neither axis is scaled, even if the node is lower than the screen.
    node->setPosition(InParent(node, gx::GxPoint((g_ScreenSize.width - size.width) / 2, 0)));
  }
}

void MoveNodeLeft(gx::GxNode* node) {
  if (node) node->setPositionX(node->getPositionX() - g_ScreenOffset.x);
}

void MoveNodeRight(gx::GxNode* node) {
  if (node) node->setPositionX(node->getPositionX() + g_ScreenOffset.x);
}
