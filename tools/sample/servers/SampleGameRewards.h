#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameBag.h"

// The rewards on the sample game server, each character's own and kept with
// it: every built map brings the login-day table as it stands (37092: three
// days of items, the player on day 2, the days claimed) and the reward
// centre's count of rewards to claim (37003: one until it is claimed). A
// login-day claim (32007) puts the day's items into the bag (35303), is
// marked and answered (37097); the reward centre's list (31903) holds a
// reward of the monsters the character drove off and one of its level
// (37004), each with the character's value as its progress (up to the
// target), and the reached level reward's claim (31904) puts the spirit stone
// its row shows into the bag (35303) and is answered with its successor
// (37005). The sign-in (32002) and a chest (32003) are answered with their
// records (37093, 37094).
void AddSampleRewards(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain);

namespace sample {
inline constexpr uint32_t kSampleFirstDayKey = 101;
// The days a character has logged in, as the login days and the activities count them.
inline constexpr uint32_t kSampleLoginDays = 2;
inline constexpr uint32_t kSampleReachedReward = 7001;
inline constexpr uint32_t kSampleNextReward = 7002;
}  // namespace sample
