#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The big heroes on the sample game server. Once the map is built the server
// sends the three heroes (35375: heroes 0 and 1 befriended, hero 1 in battle,
// hero 2 not met; each learns with the bag's potion) and their chapters
// (35374, an offer of kind 4: chapters 81 to 83). Learning (30783) is answered
// with success (35376, result 1) and the heroes again, the hero's experience
// grown; an invitation (30782) with the heroes, the invited one in battle. A
// hero chapter's request (30214) is answered with its three missions (35217,
// chapter 81's numbered 80001 to 80003); other chapters go to the stage map.
// Call after the stage map's replies are in place.
namespace sample {
inline constexpr uint32_t kFirstBigHeroMission = 80001;
inline constexpr uint32_t kBigHeroLearnExp = 50;
}  // namespace sample

void AddSampleBigHeroes(nettest::SGameScript& script);
