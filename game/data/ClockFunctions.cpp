#include "game/data/ClockFunctions.h"

#include <ctime>

uint32_t GetCurrentMillisecond() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t(now.tv_sec) & 0xFFFFFFu) * 1000u + uint32_t(now.tv_nsec / 1000000);
}
