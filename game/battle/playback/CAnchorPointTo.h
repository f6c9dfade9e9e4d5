#pragma once

#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxGeometry.h"

// Sets its target's anchor point when it starts, then only takes its time;
// a strike ends with it to put the anchor of its wind-up back.
class CAnchorPointTo : public gx::GxActionInterval {
 public:
  // Autoreleased.
  static CAnchorPointTo* create(float duration, const gx::GxPoint& anchor);

  using GxActionInterval::initWithDuration;
  bool initWithDuration(float duration, const gx::GxPoint& anchor);
  gx::GxObject* copyWithZone(gx::GxZone* zone) override;
  void startWithTarget(gx::GxNode* target) override;
  void update(float time) override;

 private:
  gx::GxPoint m_tAnchor;
};
