#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameBag.h"

// The activity points lottery on the sample game server: 22 prizes on the
// board, each character starting on cell 3 with 45 points. Asking for the
// state (32209) is answered with the board (35331, kind 3) and the state
// (35991: the points, the rolls made, the cell); a roll (32208) of 20 points
// moves the player five cells on and wins the prize there, which goes into
// the bag (35303) before the state; the prizes won (32210) come back as 35331
// of kind 4. The character keeps its points, rolls, cell and prizes won
// (SampleCharacters.h), across runs too, and the bag keeps the prizes.
void AddSampleLottery(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain);

namespace sample {
inline constexpr int kSampleLotteryRoll = 5;
inline constexpr int kSampleLotteryCost = 20;
}  // namespace sample
