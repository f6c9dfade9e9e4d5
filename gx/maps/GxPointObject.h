#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

class GxNode;

// How a parallax node moves one child: ratio of the node's absolute position,
// plus an offset.
class GxPointObject : public GxObject {
 public:
  // Autoreleased, without child.
  static GxPointObject* pointWithGxPoint(const GxPoint& ratio, const GxPoint& offset);

  virtual const GxPoint& getRatio() const { return m_tRatio; }
  virtual void setRatio(const GxPoint& ratio) { m_tRatio = ratio; }
  virtual const GxPoint& getOffset() const { return m_tOffset; }
  virtual void setOffset(const GxPoint& offset) { m_tOffset = offset; }
  // Not retained.
  virtual GxNode* getChild() const { return m_pChild; }
  virtual void setChild(GxNode* child) { m_pChild = child; }

 private:
  GxPoint m_tRatio;
  GxPoint m_tOffset;
  GxNode* m_pChild = nullptr;
};

}  // namespace gx
