#pragma once

#include "gx/actions/GxActionInterval.h"

// Moves a blood bar (a three-part bar) from its zoom factor at the start to
// a target factor over the duration. On any other node it does nothing.
class CBloodScaleTo : public gx::GxActionInterval {
 public:
  // Autoreleased.
  static CBloodScaleTo* create(float duration, float target);

  gx::GxObject* copyWithZone(gx::GxZone* zone) override;
  void startWithTarget(gx::GxNode* target) override;
  void update(float time) override;

 private:
  float m_fFrom = 0.0f;
  float m_fTo = 0.0f;
};
