#pragma once

#include "game/net/tests/support/GameConversation.h"

namespace sample {
// The world boss activity running once the map is built; the re-entry wait
// in seconds after entering its scene.
inline constexpr uint32_t kSampleBossActivity = 1;
inline constexpr int kSampleBossWait = 300;
}  // namespace sample

// The sample game server's world boss: activity 1 runs from the built map
// on (37237); a go (32182) enters the boss scene (rule 4, 36024) with the
// leading damage list (37231) and the player's own entry (37233); a ranking
// request (32183) gets the ranking (37232).
void AddSampleBoss(nettest::SGameScript& script);
