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

  // The node's own forms (child; child, z; child, z, tag) add a plain child
  // that the node does not move.
  using GxNode::addChild;
  // Adds the child with its own tag, placed for the node's current position.
  virtual void addChild(GxNode* child, int zOrder, const GxPoint& ratio, const GxPoint& offset);
  // With an unsigned z order: does nothing.
  virtual void addChild(GxNode* child, unsigned int zOrder, int tag);
  void removeChild(GxNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void visit() override;

 private:
  GxPoint absolutePosition() const;

  GxArray* m_pParallaxArray;
  GxPoint m_tLastPosition{-100, -100};
};

}  // namespace gx
