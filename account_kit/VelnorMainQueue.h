#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class VelnorTimer;

// The kit's main queue: work posted from any thread (request completions,
// alerts, delegate callbacks) runs on the main thread when the host's frame
// loop pumps the queue, once per frame; the kit's timers fire there too.
class VelnorMainQueue {
 public:
  static VelnorMainQueue& shared();

  void post(std::function<void()> work);
  // Runs the work queued so far, in order (work posted meanwhile waits for the
  // next pump), then fires the timers that are due. Main thread only. Returns
  // how many pieces of work ran.
  size_t pump();

  // Main thread only: timers fire from the next pump on until invalidated.
  void addTimer(std::shared_ptr<VelnorTimer> timer);
  // Timers still valid.
  size_t timerCount() const;

 private:
  void fireTimers();

  std::mutex m_mutex;
  std::deque<std::function<void()>> m_work;
  std::vector<std::shared_ptr<VelnorTimer>> m_timers;
};
