#pragma once

#include "gx/actions/GxActionInterval.h"

// Repeats a frame animation of an effect part for ever. It stands still while
// its node is hidden, and remembers that one pass has played through until
// ResetAct starts the animation over.
class CSmEffectCtrlForever : public gx::GxRepeatForever {
 public:
  // Retains the inner action; null for a null one.
  static CSmEffectCtrlForever* create(gx::GxActionInterval* action);

  // Starting on a target forgets any pass played before.
  void startWithTarget(gx::GxNode* target) override;
  void step(float dt) override;
  // Whether a pass has ended since the last start.
  bool isDoneOnce() const { return m_bPlayedOnce; }
  // Starts the inner animation again on the target and forgets the pass.
  void ResetAct();

 private:
  bool m_bPlayedOnce = false;
};
