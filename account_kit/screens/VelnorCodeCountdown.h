#pragma once

#include <memory>
#include <string>

class VelnorTimer;

// The title and state of a "get a code" button: once a code is sent the
// button is disabled and counts down from 60 seconds, one a second, then
// offers a new code again. Main thread only.
class VelnorCodeCountdown {
 public:
  static constexpr char kIdleTitle[] = "获取验证码";

  VelnorCodeCountdown() = default;
  ~VelnorCodeCountdown();
  VelnorCodeCountdown(const VelnorCodeCountdown&) = delete;
  VelnorCodeCountdown& operator=(const VelnorCodeCountdown&) = delete;

  // Disables the button and starts the 1 s timer, whose first tick runs at once.
  void start();
  // One tick: the idle title counts as 61, each tick shows one less; below 0
  // the idle title returns, the timer stops and the button is enabled.
  void timerAction();

  const std::string& title() const { return m_title; }
  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled) { m_enabled = enabled; }

 private:
  std::shared_ptr<VelnorTimer> m_timer;
  int m_seconds = 61;
  std::string m_title = kIdleTitle;
  bool m_enabled = true;
};
