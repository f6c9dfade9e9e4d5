#pragma once

#include "gx/actions/GxActionInterval.h"

namespace gx {

// Drives a progress timer's percentage from one value to another.
class GxProgressFromTo : public GxActionInterval {
 public:
  static GxProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

  bool initWithDuration(float duration, float fromPercentage, float toPercentage);

  GxObject* copyWithZone(GxZone* zone) override;
  // Targets that are not progress timers are left alone.
  void update(float time) override;
  // From the end back to the start.
  GxFiniteTimeAction* reverse() override;

 private:
  float m_fTo = 0.0f;
  float m_fFrom = 0.0f;
};

}  // namespace gx
