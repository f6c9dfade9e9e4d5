#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A timer of the kit on the engine clock (gx::GxTime, a manual clock in
// tests): it fires on the main thread when the kit's main queue is pumped
// after its time has come. A repeating timer that fell behind fires once and
// goes on from the next interval after now. Main thread only; whoever starts a
// timer invalidates it before the action's captures go away.
class VelnorTimer {
 public:
  // Schedules the action on the shared main queue, first `interval` seconds
  // from now.
  static std::shared_ptr<VelnorTimer> scheduledTimer(double interval, bool repeats,
                                                     std::function<void()> action);

  // Runs the action now; a one-shot timer ends, a repeating one keeps its times.
  void fire();
  void invalidate() { m_valid = false; }
  bool isValid() const { return m_valid; }

  std::int64_t dueMicroseconds() const { return m_due; }
  // Fires when due at the given time (true when it fired).
  bool fireIfDue(std::int64_t now);

 private:
  VelnorTimer() = default;

  std::int64_t m_due = 0;
  std::int64_t m_interval = 0;
  bool m_repeats = false;
  bool m_valid = true;
  std::function<void()> m_action;
};
