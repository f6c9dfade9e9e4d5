#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxNode;

// A grid that captures a node's drawing: while active, visiting the node runs
// beforeDraw, the node's drawing, then afterDraw. The engine has no grid of
// its own; a node only holds one that is given to it.
class GxGridBase : public GxObject {
 public:
  virtual bool isActive() const = 0;
  virtual void beforeDraw() = 0;
  virtual void afterDraw(GxNode* target) = 0;
};

}  // namespace gx
