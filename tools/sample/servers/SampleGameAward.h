#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameChat.h"

// The end of the camp's mission on the sample game server. Its finish
// (30211 for the mission with a rating) is answered with the won stage
// result (35212 kind 1: three stars, experience, cultivation, coins and two
// items), its abort (rating 0) with the result that leaves the mission
// (35212 kind 2). The card-flip requests (30209) are answered by type: the award set
// (35219 type 3: four items, experience and silver), the drawn card (type 4:
// card 2 for the free draw, card 4 for the paid one) and the award granted
// (type 5). The GM command "win" ends the running mission won: the same
// result as its finish.
namespace sample {
inline constexpr uint32_t kFreeDrawCard = 2;
inline constexpr uint32_t kPaidDrawCard = 4;
inline constexpr int kStageWinExp = 120;
inline constexpr int kStageWinCultivation = 30;
inline constexpr int kStageWinCoins = 250;
inline constexpr int kAwardExp = 500;
inline constexpr int kAwardSilver = 900;
}  // namespace sample

SampleGmCommand AddSampleStageAward(nettest::SGameScript& script);
// What the player is given with the won camp (its coins into the script's
// silver, answered by the purse, 35153; its two items) and with the card
// granted (its item), given once the answers that show them are written.
// After AddSampleStageAward.
void AddSampleAwardGains(nettest::SGameScript& script, SampleBagGain gain);
