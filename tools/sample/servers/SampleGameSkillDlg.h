#pragma once

#include "game/net/tests/support/GameConversation.h"

// The skill dialog's requests on the sample game server, over the skills it
// sends at the start (the three sample skills at level 1, the first put on):
// a learn (30602) answers 35504 and the learnt skill (35502), a level-up
// (30604) 35506 and the skill at its new level (35502), a put-on or take-off
// (30606) the four slots (35511). A request the server cannot grant gets its
// refusal. The character enters with kSampleSilver (the script's silver);
// every built map brings the silver and the ingots it holds then (35153).
inline constexpr long long kSampleSilver = 500;
void AddSampleSkillLearning(nettest::SGameScript& script);
