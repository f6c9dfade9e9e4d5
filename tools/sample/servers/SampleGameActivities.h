#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameKeeping.h"

// The dynamic activities on the sample game server: every built map brings
// three activities (definitions, 37135), dated around the clock's today, and
// the character's own progress in them (37136): the login days it counts
// (SampleGameRewards.h) and the monsters it drove off (SampleCharacters.h),
// each goal it reached flagged, its claims as it made them, kept with the
// character across restarts. The second, "击败怪物", has a goal of ten
// monsters, an exchange of 500 silver for a gem (five times) and a goal of
// thirty; each goal is claimed once. The activity request (32073) is answered
// with the progress; a claim (32072) of a reached goal, or of the exchange
// while the silver pays, takes the exchange's silver (35153), puts the row's
// items into the bag (35303), counts the claim (37139) and keeps a goal's
// flag (37137); any other claim is not answered.
void AddSampleActivities(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain,
                         SampleClock clock);

namespace sample {
inline constexpr uint32_t kSampleActivityCount = 3;
inline constexpr uint32_t kSampleClaimActivity = 502;
inline constexpr uint32_t kSampleClaimGoal = 1;
inline constexpr uint32_t kSampleClaimGoalMonsters = 10;
inline constexpr uint32_t kSampleGemExchangeSub = 3;
inline constexpr uint32_t kSampleGemExchangeSilver = 500;
}  // namespace sample
