#pragma once

#include "game/net/tests/support/GameConversation.h"

// The rewards on the sample game server: once the map is built, the
// login-day table (37092: three days of items, the player on day 2) and one
// claimable reward-centre reward (37003). A login-day claim (32007) is marked
// and answered (37097); the reward centre's list (31903) holds a reached and
// a waiting reward (37004), and the reached one's claim (31904) is answered
// with its successor (37005). The sign-in (32002) and a chest (32003) are
// answered with their records (37093, 37094).
void AddSampleRewards(nettest::SGameScript& script);

namespace sample {
inline constexpr uint32_t kSampleFirstDayKey = 101;
inline constexpr uint32_t kSampleReachedReward = 7001;
inline constexpr uint32_t kSampleNextReward = 7002;
}  // namespace sample
