/*
 * Provides a millisecond counter and converts between Unix seconds and UTC+8 day numbers.
 */
#include "game/data/ClockFunctions.h"

#include "gx/platform/GxTime.h"

uint32_t GetCurrentMillisecond() {
  // The engine clock (the monotonic clock, or a test's manual clock).
  const int64_t now = gx::GxTime::nowMicroseconds();
  const auto seconds = static_cast<uint32_t>(now / 1000000);
  return (seconds & 0xFFFFFFu) * 1000u + static_cast<uint32_t>(now % 1000000 / 1000);
}

namespace {

constexpr double kUnixEpochDay = 25569;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kUtc8Offset = 8 * 3600;

}  // namespace

uint32_t DayNumberToTime(double dayNumber) {
  // Day 25570.0 gives 86400 - 28800 = 57600 seconds; the added 0.5 makes the truncating cast round
  // to nearest.
  const double seconds = (dayNumber - kUnixEpochDay) * kSecondsPerDay - kUtc8Offset + 0.5;
  // Written as a negation because every comparison with NaN is false.
  if (!(seconds >= 0)) return 0;  // before 1970, or not a number
  if (seconds >= 4294967296.0) return UINT32_MAX;
  return static_cast<uint32_t>(seconds);
}

double TimeToDayNumber(uint32_t seconds) {
  return static_cast<uint32_t>(seconds + kUtc8Offset) / double(kSecondsPerDay) + kUnixEpochDay;
}
