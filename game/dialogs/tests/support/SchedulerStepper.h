#pragma once

namespace gx {
class GxManualClock;
class GxScheduler;
}  // namespace gx

namespace dialogkit {

// Runs the director's scheduler (timers, per-frame updates, actions) in
// exact steps without drawing, advancing the manual clock alike, so that a
// test counts a dialog's ticks one by one.
class CSchedulerStepper {
 public:
  CSchedulerStepper(gx::GxScheduler* scheduler, gx::GxManualClock& clock);

  // count steps of seconds each.
  void Step(float seconds, int count = 1);
  // Lets timers scheduled since the last step take their first step, which
  // only starts them (no time passes).
  void Start() { Step(0); }

 private:
  gx::GxScheduler* m_pScheduler;
  gx::GxManualClock& m_Clock;
};

}  // namespace dialogkit
