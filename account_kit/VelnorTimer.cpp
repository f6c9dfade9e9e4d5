/*
 * Creates timers, registers them with the shared main queue and runs their actions once due.
 */
#include "account_kit/VelnorTimer.h"

#include <algorithm>

#include "account_kit/VelnorMainQueue.h"
#include "gx/platform/GxTime.h"

std::shared_ptr<VelnorTimer> VelnorTimer::scheduledTimer(double interval, bool repeats,
                                                         std::function<void()> action) {
  std::shared_ptr<VelnorTimer> timer(new VelnorTimer);
  // At least one microsecond, because fireIfDue divides by the interval.
  timer->m_interval = std::max<std::int64_t>(1, static_cast<std::int64_t>(interval * 1e6));
  timer->m_due = gx::GxTime::nowMicroseconds() + timer->m_interval;
  timer->m_repeats = repeats;
  timer->m_action = std::move(action);
  VelnorMainQueue::shared().addTimer(timer);
  return timer;
}

void VelnorTimer::fire() {
  if (!m_valid) return;
  if (!m_repeats) m_valid = false;
  // The action may invalidate or drop the timer: keep its own copy.
  const std::function<void()> action = m_action;
  if (action) action();
}

bool VelnorTimer::fireIfDue(std::int64_t now) {
  if (!m_valid || now < m_due) return false;
  // Skips missed intervals but keeps the rhythm: due 100, interval 30 and now 175 give (75 / 30 +
  // 1) * 30 = 90, so the next is 190.
  if (m_repeats) m_due += ((now - m_due) / m_interval + 1) * m_interval;
  fire();
  return true;
}
