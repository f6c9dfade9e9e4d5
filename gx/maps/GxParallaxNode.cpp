/*
 * Keeps an array of ratio and offset records beside the node's ordinary child list and places the
 * recorded children at draw time. Adding with a ratio writes to both lists, and removal takes from
 * both. Each visit sums the positions up the parent chain and, when the sum has changed since the
 * last visit, moves the recorded children before the base class draws them.
 */
#include "gx/maps/GxParallaxNode.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/maps/GxPointObject.h"

namespace gx {

GxParallaxNode* GxParallaxNode::create() {
  auto* node = new GxParallaxNode();
  node->autorelease();
  return node;
}

GxParallaxNode::GxParallaxNode() : m_pParallaxArray(new GxArray()) {
  m_pParallaxArray->initWithCapacity(5);
}

GxParallaxNode::~GxParallaxNode() {
  if (m_pParallaxArray) m_pParallaxArray->release();
}

void GxParallaxNode::setParallaxArray(GxArray* array) { gxRetainAssign(m_pParallaxArray, array); }

void GxParallaxNode::addChild(GxNode* child, int zOrder, const GxPoint& ratio,
                              const GxPoint& offset) {
  // Without an array the child is not added at all, not even as a plain one.
  if (!child || !m_pParallaxArray) return;
  GxPointObject* point = GxPointObject::pointWithGxPoint(ratio, offset);
  point->setChild(child);
  m_pParallaxArray->addObject(point);
  const GxPoint& position = getPosition();
  child->setPosition(position.x * ratio.x + offset.x, position.y * ratio.y + offset.y);
  GxNode::addChild(child, zOrder, child->getTag());
}

void GxParallaxNode::addChild(GxNode*, unsigned int, int) {}

void GxParallaxNode::removeChild(GxNode* child, bool cleanup) {
  // The record goes first because it does not retain its child: one left behind could lead visit()
  // to a freed node.
  if (m_pParallaxArray) {
    for (unsigned i = 0; i < m_pParallaxArray->count(); ++i) {
      if (static_cast<GxPointObject*>(m_pParallaxArray->objectAtIndex(i))->getChild() == child) {
        m_pParallaxArray->removeObjectAtIndex(i);
        break;
      }
    }
  }
  GxNode::removeChild(child, cleanup);
}

void GxParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  if (m_pParallaxArray) m_pParallaxArray->removeAllObjects();
  GxNode::removeAllChildrenWithCleanup(cleanup);
}

GxPoint GxParallaxNode::absolutePosition() const {
  GxPoint position = getPosition();
  for (const GxNode* node = getParent(); node; node = node->getParent())
    position = position + node->getPosition();
  return position;
}

void GxParallaxNode::visit() {
  const GxPoint position = absolutePosition();
  if (!position.equals(m_tLastPosition) && m_pParallaxArray) {
    for (GxObject* object : *m_pParallaxArray) {
      auto* point = static_cast<GxPointObject*>(object);
      const GxPoint& ratio = point->getRatio();
      const GxPoint& offset = point->getOffset();
      // Subtracting the position cancels what the child inherits from its parents. With position
      // 100, ratio 0.5 and offset 10 the child is set to -40, which puts it at 60 = 100 × 0.5 +
      // 10.
      point->getChild()->setPosition(-position.x + position.x * ratio.x + offset.x,
                                     -position.y + position.y * ratio.y + offset.y);
    }
    m_tLastPosition = position;
  }
  GxNode::visit();
}

}  // namespace gx
