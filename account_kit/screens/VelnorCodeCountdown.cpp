/*
 * Rewrites a button's title from a repeating timer and enables the button when the count runs out.
 */
#include "account_kit/screens/VelnorCodeCountdown.h"

#include "account_kit/VelnorTimer.h"

VelnorCodeCountdown::~VelnorCodeCountdown() {
  // The timer's callback holds a bare this, so it must not outlive the object.
  if (m_timer) m_timer->invalidate();
}

void VelnorCodeCountdown::start() {
  m_enabled = false;
  m_seconds = 61;
  if (m_timer) m_timer->invalidate();
  m_timer = VelnorTimer::scheduledTimer(1.0, true, [this] { timerAction(); });
  m_timer->fire();
}

void VelnorCodeCountdown::timerAction() {
  --m_seconds;
  if (m_seconds >= 0) {
    m_title = std::to_string(m_seconds) + "秒后重新获取验证码";
    return;
  }
  m_title = kIdleTitle;
  m_seconds = 61;
  if (m_timer) m_timer->invalidate();
  m_enabled = true;
}
