#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/SceneId.h"
#include "tools/sample/tree/SampleScene.h"

namespace sample {
// The world boss activity running once the map is built; the re-entry wait
// in seconds after entering its scene.
inline constexpr uint32_t kSampleBossActivity = 1;
inline constexpr int kSampleBossWait = 300;
// The boss's scene: a copy of the field, an instance of its own.
inline constexpr SCENE_ID kSampleBossScene{static_cast<uint16_t>(kSecondMap), 1};
}  // namespace sample

// The characters (global ids) in the boss's scene, and the damage each
// character dealt there while the servers run.
struct SSampleBossFight {
  std::set<uint32_t> m_Inside;
  std::map<uint32_t, long long> m_Dealt;
};
using SampleBossFight = std::shared_ptr<SSampleBossFight>;

// The sample game server's world boss: activity 1 runs from the built map
// on (37237); a go (32182) takes the player of the activity's level
// (WorldBoss.txt) into the boss's scene (35158) and tells a lower one why
// not (35712, a red notice),
// which once built (30159) brings its rule (4, 36024), the leading damage
// list (37231) and the player's own entry (37233); the scene's leave
// (30935) ends the rule (0, 36024) and takes the player back to the first
// map. A ranking request
// (32183) gets the ranking (37232). The lists credit the player only with the
// damage it dealt in the boss's scene (none before its first blow), ranked
// among three other players by damage, each with its share of all.
SampleBossFight AddSampleBoss(nettest::SGameScript& script);
// After field combat's hits: a blow the player deals in the boss's scene is
// credited to it, and answered with the leading list (37231) and the
// player's own entry (37233) after the blow's own answer.
void AddSampleBossDamage(nettest::SGameScript& script, const SampleBossFight& fight);
