#pragma once

#include <cstdint>

struct SGLItemInfo;
struct SActPlayerInfo;

// The rules of strengthening an item that the strengthen page, the whole-set
// button and the tutorial share.

// The silver the next strengthen level of an item with this cost base costs:
// the base times the activity's refine cost factor (not a number counts as 1,
// below 0 as 0; no upper bound), rounded half away from zero to an int.
long long RefineCost(uint32_t costBase);
// The level plus n stays below the role's shown level (n = 0: the item
// itself is below it, so one more level may be asked for).
bool CanRaiseRefineLevel(uint8_t strengthenLevel, uint8_t n, int shownLevel);
// The player's silver (signed) covers the cost; no player covers nothing.
bool HasSilverFor(const SActPlayerInfo* player, long long cost);
