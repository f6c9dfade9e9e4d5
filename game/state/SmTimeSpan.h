#pragma once

// A time span in whole seconds.
struct SSmTimeSpan {
  explicit SSmTimeSpan(long long seconds) : m_Seconds(seconds) {}
  // The minutes of the span's hour.
  long long GetMinutes() const { return m_Seconds / 60 % 60; }

  long long m_Seconds;
};
