/*
 * Supplies engine time in microseconds, from the monotonic clock unless a manual clock is
 * installed. nowMicroseconds goes through getTimeOfDay, which picks the source. A manual clock
 * installs itself when built and withdraws when destroyed.
 */
#include "gx/platform/GxTime.h"

#include <cmath>
#include <ctime>

namespace gx {

namespace {
GxManualClock* g_manualClock = nullptr;
}

int GxTime::getTimeOfDay(GxTimeValue* reading, void* /*timeZone*/) {
  std::int64_t now = 0;
  if (g_manualClock) {
    now = g_manualClock->read();
  } else {
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) {
      return 0;  // cannot happen for this clock; the reading stays as it was
    }
    now = static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
  }
  if (reading) {
    reading->seconds = static_cast<std::int32_t>(now / 1000000);
    reading->microseconds = static_cast<std::int32_t>(now % 1000000);
  }
  return 0;
}

double GxTime::elapsedMilliseconds(const GxTimeValue* start, const GxTimeValue* end) {
  if (!start || !end) {
    return 0.0;
  }
  // Each reading becomes milliseconds before subtracting, so a smaller microsecond part at the end
  // needs no borrow: 1 s 900000 to 2 s 100000 gives 2100 - 1900 = 200.
  return (end->seconds * 1000.0 + end->microseconds / 1000.0) -
         (start->seconds * 1000.0 + start->microseconds / 1000.0);
}

std::int64_t GxTime::nowMicroseconds() {
  GxTimeValue reading;
  getTimeOfDay(&reading, nullptr);
  return static_cast<std::int64_t>(reading.seconds) * 1000000 + reading.microseconds;
}

GxManualClock* GxTime::manualClock() { return g_manualClock; }

void GxTime::install(GxManualClock* clock) { g_manualClock = clock; }

GxManualClock::GxManualClock() : m_now(1000 * 1000000LL) { GxTime::install(this); }

GxManualClock::~GxManualClock() {
  // A clock installed after this one stays in place.
  if (GxTime::manualClock() == this) {
    GxTime::install(nullptr);
  }
}

void GxManualClock::advance(double seconds) {
  advanceMicroseconds(std::llround(seconds * 1e6));
}

void GxManualClock::advanceMicroseconds(std::int64_t microseconds) {
  // Zero and negative steps are ignored, so the clock never runs backwards.
  if (microseconds > 0) {
    m_now += microseconds;
  }
}

std::int64_t GxManualClock::read() {
  // The caller gets the time before the step: with a step of 500, readings go 1000000000, then
  // 1000000500.
  const std::int64_t now = m_now;
  advanceMicroseconds(m_readingStep);
  return now;
}

}  // namespace gx
