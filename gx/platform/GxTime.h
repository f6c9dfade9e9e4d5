#pragma once

#include <cstdint>

namespace gx {

// A clock reading: whole seconds and microseconds.
struct GxTimeValue {
  std::int32_t seconds = 0;
  std::int32_t microseconds = 0;
};

class GxManualClock;

// The engine's clock. It reads CLOCK_MONOTONIC, so a step of the wall clock
// never gives a frame a zero or huge time; tests install a manual clock and
// advance it exactly.
class GxTime {
 public:
  // Fills the reading (when not null) with the engine clock's current time.
  // Returns 0 in every case.
  static int getTimeOfDay(GxTimeValue* reading, void* timeZone);
  // end - start in milliseconds; 0 when either reading is null.
  static double elapsedMilliseconds(const GxTimeValue* start, const GxTimeValue* end);
  // The engine clock in microseconds.
  static std::int64_t nowMicroseconds();
  // The installed manual clock, null while the monotonic clock is in use.
  static GxManualClock* manualClock();

 private:
  friend class GxManualClock;
  static void install(GxManualClock* clock);
};

// While it exists, the engine clock is this clock, which stands still until
// advanced, or moves by a set step each time it is read. One at a time.
class GxManualClock {
 public:
  // Starts at 1000 s, so that readings are never zero.
  GxManualClock();
  ~GxManualClock();
  GxManualClock(const GxManualClock&) = delete;
  GxManualClock& operator=(const GxManualClock&) = delete;

  void advance(double seconds);
  void advanceMicroseconds(std::int64_t microseconds);
  // From now on each reading of the engine clock advances this clock by the
  // step after it is read (0, the start: never), so that code that times its
  // own work by the clock sees each step of it take that long.
  void advanceOnEachReading(std::int64_t microseconds) { m_readingStep = microseconds; }
  std::int64_t nowMicroseconds() const { return m_now; }

 private:
  friend class GxTime;
  // The time, then the step taken.
  std::int64_t read();

  std::int64_t m_now;
  std::int64_t m_readingStep = 0;
};

}  // namespace gx
