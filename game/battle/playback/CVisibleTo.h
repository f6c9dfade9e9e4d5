#pragma once

#include "gx/actions/GxActionInterval.h"

// An interval action that shows or hides its target when it starts and then
// takes its time; tips end their sequences with one of 0.01 s.
class CVisibleTo : public gx::GxActionInterval {
 public:
  static CVisibleTo* create(float duration, bool visible);

  gx::GxObject* copyWithZone(gx::GxZone* zone) override;
  void startWithTarget(gx::GxNode* target) override;

 private:
  bool m_bVisible = true;
};
