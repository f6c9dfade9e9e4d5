#pragma once

#include "gx/input/GxTouch.h"
#include "gx/scene/GxLayer.h"

namespace platformtest {

// A layer under everything that notes the touches it gets.
class Underneath : public gx::GxLayer {
 public:
  static Underneath* create() {
    auto* layer = new Underneath();
    layer->init();
    layer->setTouchMode(gx::kGxTouchesOneByOne);
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) override {
    ++touches;
    lastPoint = convertToNodeSpace(touch->getLocation());
    return true;
  }
  int touches = 0;
  gx::GxPoint lastPoint;
};

}  // namespace platformtest
