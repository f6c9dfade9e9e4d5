#pragma once

#include <cstdint>
#include <functional>

// The run rules the stage dialogs share: the bag-space warning, the stamina
// test of a run's consumption kind, and the offer of an extra run bought for
// ingots within the day's VIP allowance of one right.

// Runs `run` at once when the bag has at least `slots` free slots (the role
// window's count); otherwise shows `warning` (UTF-8) with `run` as its OK:
// the player may go on anyway.
void RunWhenBagHasRoom(uint16_t slots, const char* warning, std::function<void()> run);

// True when a run of that kind may start: the kind's stamina-free count is
// not 0, or the player's stamina reaches its cost. Otherwise the stamina
// message shows and the result is false.
bool HasRunStamina(uint8_t kind);

// The purchase prompt of an extra run of the mission (price and purchases
// left) with onBuy as its OK, the mission written into buyID first; when the
// VIP right allows none, or none is left today, the VIP prompt with onGoVip
// as its OK and buyID left alone.
void OfferExtraRun(uint32_t missionID, uint16_t vipRight, int& buyID, std::function<void()> onBuy,
                   std::function<void()> onGoVip);
