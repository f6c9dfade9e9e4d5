#pragma once

#include "game/net/tests/support/GameConversation.h"

// The activity points lottery on the sample game server: 22 prizes on the
// board, the player on cell 3 with 45 points. Asking for the state (32209)
// is answered with the board (35331, kind 3) and the state (35991); a roll
// (32208) of 20 points moves the player five cells on and wins the prize
// there; the prizes won (32210) come back as 35331 of kind 4.
void AddSampleLottery(nettest::SGameScript& script);

namespace sample {
inline constexpr int kSampleLotteryStartCell = 3;
inline constexpr int kSampleLotteryRoll = 5;
inline constexpr int kSampleLotteryPoints = 45;
inline constexpr int kSampleLotteryCost = 20;
}  // namespace sample
