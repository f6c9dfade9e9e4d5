#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The activity window on the sample game server. The activity request
// (30186) is answered with the day's activities (37164, its own type, open
// flag 0): the dead war, the elite stages, the arena, the wish tree, two
// activity chapters and the team expedition, each open all day. Opening the
// elite stages (30219) is answered with the elite offer (35369: elite
// chapters 10 and 11 in states 2 and 1), opening an activity (30207) with
// its one chapter (35370, flag 0).
namespace sample {
inline constexpr int kSampleActivityRows = 7;
inline constexpr uint32_t kFirstEliteChapter = 10;
inline constexpr int kEliteActivityRow = 1;
inline constexpr int kFireTrialRow = 4;
inline constexpr uint32_t kFireTrial = 10006;
}  // namespace sample

void AddSampleActivityWindow(nettest::SGameScript& script);
