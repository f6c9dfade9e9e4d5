#pragma once

#include <cstddef>

// The names of two resource views, the loot view and the cook-pill view:
// their layouts, controls and pictures, and the cook-pill view's texts (in
// GB18030). The five pill kinds are always listed gold, wood, water, fire,
// earth.
inline constexpr size_t kLootViewNameCount = 21;
extern const char* const g_LootViewNames[kLootViewNameCount];

inline constexpr size_t kCookPillViewNameCount = 45;
extern const char* const g_CookPillViewNames[kCookPillViewNameCount];
// The point the cook-pill view places by.
inline constexpr float kCookPillViewPointX = 140.0f;
inline constexpr float kCookPillViewPointY = 300.0f;
