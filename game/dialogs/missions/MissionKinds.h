#pragma once

#include <cstdint>

// The kind of a mission by its id alone (bounds inclusive).
inline bool IsNormalMission(uint32_t id) { return id <= 999; }
inline bool IsJingYingMission(uint32_t id) { return id >= 1000 && id <= 9999; }
inline bool IsActivityMission(uint32_t id) { return id >= 10000 && id <= 19999; }
inline bool IsBigHeroMission(uint32_t id) { return id >= 80000 && id <= 89999; }
