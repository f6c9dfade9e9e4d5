#pragma once

#include "gx/base/GxAutoreleasePool.h"

// One input ends as a frame ends: the objects autoreleased while it was read
// are released, so a long run does not keep them all.
class FuzzFrame {
 public:
  FuzzFrame() = default;
  ~FuzzFrame() { gx::GxPoolManager::sharedPoolManager()->pop(); }
  FuzzFrame(const FuzzFrame&) = delete;
  FuzzFrame& operator=(const FuzzFrame&) = delete;
};
