#pragma once

#include <deque>
#include <functional>
#include <mutex>

// The kit's main queue: work posted from any thread (request completions,
// alerts, delegate callbacks) runs on the main thread when the host's frame
// loop pumps the queue, once per frame.
class VelnorMainQueue {
 public:
  static VelnorMainQueue& shared();

  void post(std::function<void()> work);
  // Runs the work queued so far, in order (work posted meanwhile waits for the
  // next pump). Main thread only. Returns how many ran.
  size_t pump();

 private:
  std::mutex m_mutex;
  std::deque<std::function<void()>> m_work;
};
