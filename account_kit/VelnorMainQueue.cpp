/*
 * Collects work from other threads and runs it, followed by the due timers, when the main thread
 * pumps. The mutex guards only the work queue; the timer list has no lock and must stay on the
 * main thread.
 */
#include "account_kit/VelnorMainQueue.h"

#include <algorithm>

#include "account_kit/VelnorTimer.h"
#include "gx/platform/GxTime.h"

VelnorMainQueue& VelnorMainQueue::shared() {
  static VelnorMainQueue* queue = new VelnorMainQueue;
  return *queue;
}

void VelnorMainQueue::post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_work.push_back(std::move(work));
}

size_t VelnorMainQueue::pump() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Taking the whole queue in one swap lets the work run without the lock. Work that posts more
    // would otherwise block on the mutex its own thread holds.
    ready.swap(m_work);
  }
  for (auto& work : ready) work();
  fireTimers();
  return ready.size();
}

void VelnorMainQueue::addTimer(std::shared_ptr<VelnorTimer> timer) {
  m_timers.push_back(std::move(timer));
}

size_t VelnorMainQueue::timerCount() const {
  return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(),
                                           [](const auto& timer) { return timer->isValid(); }));
}

void VelnorMainQueue::fireTimers() {
  // A timer's action may start or stop timers: fire from a copy, in due order.
  std::vector<std::shared_ptr<VelnorTimer>> timers = m_timers;
  // The stable sort keeps timers with the same due time in the order they were added.
  std::stable_sort(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
    return a->dueMicroseconds() < b->dueMicroseconds();
  });
  const std::int64_t now = gx::GxTime::nowMicroseconds();
  for (const auto& timer : timers) timer->fireIfDue(now);
  // Timers added by an action during the loop are already in m_timers but not in the copy, so they
  // survive here and wait for the next pump.
  std::erase_if(m_timers, [](const auto& timer) { return !timer->isValid(); });
}
