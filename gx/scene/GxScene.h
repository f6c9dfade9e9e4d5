#pragma once

#include "gx/scene/GxNode.h"

namespace gx {

// The root node the director runs; its content size is the window size.
class GxScene : public GxNode {
 public:
  // Autoreleased, with the director's window size.
  static GxScene* create();

  GxScene();
  virtual bool init();
};

}  // namespace gx
