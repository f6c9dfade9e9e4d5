#pragma once

#include "gx/scene/GxNode.h"

namespace gx {

class GxArray;

// Moves each child at its own ratio of the node's absolute position (the
// node's position plus its ancestors'): a child's place in the world is that
// position × ratio + offset. Background planes scroll slower than the ground.
class GxParallaxNode : public GxNode {
 public:
  // Autoreleased.
  static GxParallaxNode* create();

  GxParallaxNode();
  ~GxParallaxNode() override;

  // GxPointObject per child, in the order added; retained.
  virtual GxArray* getParallaxArray() const { return m_pParallaxArray; }
  virtual void setParallaxArray(GxArray* array);

  using GxNode::addChild;
  // Adds the child with its own tag, placed for the node's current position.
  virtual void addChild(GxNode* child, int zOrder, const GxPoint& ratio, const GxPoint& offset);
  // Refused: every child needs a ratio and an offset.
  void addChild(GxNode* child, int zOrder, int tag) override;
  void removeChild(GxNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void visit() override;

 private:
  GxPoint absolutePosition() const;

  GxArray* m_pParallaxArray;
  GxPoint m_tLastPosition{-100, -100};
};

}  // namespace gx
