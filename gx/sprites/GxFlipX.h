#pragma once

#include "gx/actions/GxActionInstant.h"

namespace gx {

// Sets a sprite's horizontal flip.
class GxFlipX : public GxActionInstant {
 public:
  static GxFlipX* create(bool flipX);

  bool initWithFlipX(bool flipX);

  GxObject* copyWithZone(GxZone* zone) override;
  void update(float time) override;
  // The opposite flip.
  GxFiniteTimeAction* reverse() override;

 private:
  bool m_bFlipX = false;
};

}  // namespace gx
