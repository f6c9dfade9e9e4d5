/*
 * Small helpers that show, move, scale and locate nodes. The setters write a node's position
 * relative to its parent, while the two ancestor lookups add such positions up along the parent
 * chain.
 */
#include "game/ui/NodePlacement.h"

#include "gx/scene/GxNode.h"

void SetNodeShown(gx::GxNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

void ScaleNodeFromCenter(gx::GxNode* node, float scale) {
  if (!node) return;
  const gx::GxSize& size = node->getContentSize();
  const gx::GxPoint& position = node->getPosition();
  node->setScale(scale);
  // Size 100 × 40 at (10, 20) with scale 1.5 moves to (-15, 10), and the centre stays at (60, 40).
  // The shift starts from the current position, which must be the one for scale 1.
  node->setPosition(gx::GxPoint(position.x - (scale - 1) * size.width / 2,
                                position.y - (scale - 1) * size.height / 2));
}

gx::GxPoint GetPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor) {
  if (!node) return {};
  gx::GxPoint position = node->getPosition();
  // An ancestor that is null or not among the parents lets the sum run up to the root.
  for (gx::GxNode* at = node->getParent(); at && at != ancestor; at = at->getParent()) {
    position.x += at->getPosition().x;
    position.y += at->getPosition().y;
  }
  return position;
}

gx::GxPoint GetCenterPosInAncestor(gx::GxNode* node, gx::GxNode* ancestor) {
  gx::GxPoint position = GetPosInAncestor(node, ancestor);
  if (node) {
    position.x += node->getContentSize().width / 2;
    position.y += node->getContentSize().height / 2;
  }
  return position;
}

float HeightOf(gx::GxNode* node) { return node != nullptr ? node->getContentSize().height : 0; }

void SetY(gx::GxNode* node, float y) {
  if (node != nullptr) node->setPosition(gx::GxPoint(node->getPosition().x, y));
}
