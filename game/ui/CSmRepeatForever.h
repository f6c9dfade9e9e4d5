#pragma once

#include "gx/actions/GxActionInterval.h"

// The repeat-forever action of the UI's frame animations: it stands still
// while its node is hidden and tells whether the inner action has just
// finished a pass.
class CSmRepeatForever : public gx::GxRepeatForever {
 public:
  // Autoreleased; null for a null inner action.
  static CSmRepeatForever* create(gx::GxActionInterval* action);

  void step(float dt) override;

  // True exactly after the step in which a pass of the inner action ended.
  bool isDoneOnce() const { return m_bDoneOnce; }
  // Starts the inner action again from the beginning on the current target.
  void ResetAct();

 private:
  bool m_bDoneOnce = false;
};
