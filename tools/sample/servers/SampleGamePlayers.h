#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/CreditBoardRecords.h"

// The sample world's other players: one record each, which the arena, the
// ranking boards and the inspect role window all read, so that a player
// shows the same level and fight power wherever it is listed. They hold the
// arena's places 1 to 11 in order (the character that plays holds place 12),
// the fight power falling with the place.
namespace sample {
inline constexpr int kSamplePlayers = 11;
inline constexpr uint32_t kFirstSamplePlayer = 6997;  // global ids on, by arena place
}  // namespace sample

// The players by arena place, each as a board lists it (its arena place
// from 0, global id, name, sex, profession, level and fight power as the
// board value).
std::vector<SCreditBoardRoleInfo> SamplePlayers();
// The player of that global id; false for another id.
bool SamplePlayer(uint32_t gid, SCreditBoardRoleInfo& player);
