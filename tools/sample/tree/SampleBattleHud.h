#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kBattleHudImagesetFile[] = "BattleHud.imageset";
// The head pictures of the sample's monsters (their titles in MonsterAttr.txt).
inline constexpr const char* kMonsterHeads[] = {"shanzei", "shanzei_toumu"};
}  // namespace sample

// Field combat's screens: the imageset "BattleHud", the HUD
// ("zhandouJM.layout"), its direction pad ("zhandouJM_1.layout"), the
// auto-fight banner ("ui_GuaJiZhong.layout"), the cool-down mask
// "skill_000.png" beside the three skills' icons and the monsters' head
// pictures.
void WriteSampleBattleHud(CSampleWriter& out);
