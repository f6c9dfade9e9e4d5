#pragma once

#include <array>
#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The main screen's part of the sample world: once the map is built the
// server sends the menu-open levels (37112). The sample character (level 12)
// finds the top bar's six menu buttons open: the role button (entry 7), the
// bag button (always), strengthening bt_qianghua (entry 4), the skill button
// bt_Foster (entry 19), the soul button (entry 0) and the big heroes
// bt_daxia (entry 20, from level 12). The arena (8) opens at level 12. On the main screen's lower row the task
// tracking (45), the mall (39) and the daily task (43) are open from level
// 1, as is the world map (38, even), and the activity button (31); the elite
// stages (13) open at level 10, the dead war (9) and the wish tree (15) at
// level 5, so that the activity window leads both characters into each.
namespace sample {
inline constexpr int kSampleMenuLevels[][2] = {{7, 10}, {0, 5},  {4, 10}, {19, 10}, {20, 12},
                                               {8, 12}, {45, 1}, {39, 1}, {43, 1},
                                               {13, 10}, {31, 1}, {9, 5}, {15, 5}};
}  // namespace sample

// The 46 levels the server sends: the entries above, the others by turns
// open from level 1 and closed until level 60.
std::array<uint16_t, 46> SampleMenuOpenLevels();
void AddSampleMainScreen(nettest::SGameScript& script);
