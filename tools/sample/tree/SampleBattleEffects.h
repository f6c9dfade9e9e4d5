#pragma once

#include <string>
#include <vector>

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
// Skill presentations of the scripted battle (SkillPresent.txt): a charging
// strike with the sword flash, and a big skill whose show slides the hero's
// head and the caption in before a blast over the enemy row.
inline constexpr int kBattleStrikePresent = 211;
inline constexpr int kBattleBigSkillPresent = 212;
// The big skill's caption picture.
inline constexpr char kBigSkillCaption[] = "set:NewCommon_102 image:skill_caption";
}  // namespace sample

// The presentation rows above, as lines of "SkillPresent.txt".
std::vector<std::string> SampleBattlePresents();
// The battle playback's frame effects: strike flashes, the element hit, the
// chant circle, the big skill's flash, the projectile, hit and blast.
void WriteSampleBattleEffects(CSampleWriter& out);
// The versus intro's pictures, frame effects and particles, and the
// line-up's restraint effect.
void WriteSampleBattleIntro(CSampleWriter& out);
