#pragma once

#include "gx/actions/GxActionInterval.h"

namespace gx {
class GxAnimate;
}

// Repeats the frame animation of a figure's action. It stands still while its
// sprite is hidden; after a pass it starts the next one when looping, or stays
// on the last frame. It never finishes by itself.
class CSmActionCtrlForever : public gx::GxRepeatForever {
 public:
  // Retains the inner action (a frame animation); null for a null one.
  static CSmActionCtrlForever* create(gx::GxActionInterval* action);

  void step(float dt) override;
  bool isDone() const override { return false; }

  // Whether a pass has ended since the last start.
  bool isDoneOnce() const { return m_bPlayedOnce; }
  void SetIsLoop(bool loop) { m_bLoop = loop; }
  // Starts the animation over (showing frame 0) and forgets the pass.
  void ResetAct();
  // The frame on show: -1 before the first one.
  int GetCurFrame() const;
  // Passes begun after the first since the last start; a long step may end a
  // pass and land on any frame of the next.
  unsigned GetNewPasses() const { return m_nNewPasses; }

 private:
  bool m_bPlayedOnce = false;
  bool m_bLoop = true;
  unsigned m_nNewPasses = 0;
  // The inner action when it is a frame animation (looked up once: the
  // current frame is asked for every frame).
  const gx::GxAnimate* m_pAnimate = nullptr;
};
