#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"

// The skill dialog's requests on the sample game server, over the skills the
// character keeps (SampleGameSkills.h; a new one has the three sample skills
// at level 1, the first put on):
// a learn (30602) takes the silver and honour of level 1 and answers the
// purse and honour left (35153), 35504 and the learnt skill (35502); a
// level-up (30604) takes those of the skill's level (SkillLevelCost, what the
// skill dialog shows) and answers 35153, 35506 and the skill at its new level
// (35502); a put-on or take-off (30606) the four slots (35511). A request the
// server cannot grant gets its refusal, one the purse or the honour does not
// pay also its reason (37106). The character enters with kSampleSilver (the
// script's silver); every built map brings the silver and the ingots it holds
// then (35153).
inline constexpr long long kSampleSilver = 500;
void AddSampleSkillLearning(nettest::SGameScript& script, const SampleCharacters& characters);
