#pragma once

#include "gx/actions/GxActionTransform.h"

namespace gx {

// Moves the target by an offset from wherever it stands at each step: a step
// adds the offset times the progress made since the step before, so several
// of these moves on one node add up, and a move of the node by other means
// is kept. With duration 0 the whole offset is moved at once.
class GxMoveByEx : public GxMoveBy {
 public:
  static GxMoveByEx* create(float duration, const GxPoint& offset);

  bool initWithDuration(float duration, const GxPoint& offset);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;

 private:
  float m_fPreviousTime = 0.0f;
};

}  // namespace gx
