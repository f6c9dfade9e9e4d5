#pragma once

#include "gx/render/GxTextureAtlas.h"

namespace gx::test {

// An atlas whose memory cannot be had beyond a number of quads: a resize past
// it leaves the atlas empty and answers false, as a failed resize does. Made
// with a capacity above the limit, it refuses the way back to that capacity
// too.
class CappedAtlas : public GxTextureAtlas {
 public:
  explicit CappedAtlas(unsigned limit) : m_uLimit(limit) {}
  bool resizeCapacity(unsigned capacity) override {
    if (capacity <= m_uLimit) return GxTextureAtlas::resizeCapacity(capacity);
    GxTextureAtlas::resizeCapacity(0);
    return false;
  }

  // Puts a capped atlas of the texture with room for `capacity` quads in the
  // batch node's place (the node's quads so far are not carried over).
  template <class Batch>
  static void install(Batch* batch, unsigned capacity, unsigned limit) {
    auto* atlas = new CappedAtlas(limit);
    atlas->initWithTexture(batch->getTexture(), capacity);
    batch->setTextureAtlas(atlas);
    atlas->release();
  }

 private:
  unsigned m_uLimit;
};

}  // namespace gx::test
