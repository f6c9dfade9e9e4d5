#pragma once

#include "game/net/tests/support/GameConversation.h"

// The dynamic activities on the sample game server: three activities
// (definitions, 37135) and the player's progress in them (37136) once the
// map is built. The second, "击败怪物", has a goal reached and flagged
// (claimable three times), an exchange of silver for a gem, a second goal
// and a first-recharge link. The activity request (32073) is answered with the
// progress; a claim (32072) of a flagged goal counts it (37139) and keeps
// its flag (37137).
void AddSampleActivities(nettest::SGameScript& script);

namespace sample {
inline constexpr uint32_t kSampleActivityCount = 3;
inline constexpr uint32_t kSampleClaimActivity = 502;
inline constexpr uint32_t kSampleClaimGoal = 1;
}  // namespace sample
