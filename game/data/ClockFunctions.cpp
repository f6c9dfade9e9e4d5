#include "game/data/ClockFunctions.h"

#include <ctime>

uint32_t GetCurrentMillisecond() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t(now.tv_sec) & 0xFFFFFFu) * 1000u + uint32_t(now.tv_nsec / 1000000);
}

namespace {

constexpr double kUnixEpochDay = 25569;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kUtc8Offset = 8 * 3600;

}  // namespace

uint32_t DayNumberToTime(double dayNumber) {
  const double seconds = (dayNumber - kUnixEpochDay) * kSecondsPerDay - kUtc8Offset + 0.5;
  if (!(seconds >= 0)) return 0;  // before 1970, or not a number
  if (seconds >= 4294967296.0) return UINT32_MAX;
  return static_cast<uint32_t>(seconds);
}

double TimeToDayNumber(uint32_t seconds) {
  return static_cast<uint32_t>(seconds + kUtc8Offset) / double(kSecondsPerDay) + kUnixEpochDay;
}
