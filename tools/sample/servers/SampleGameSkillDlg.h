#pragma once

#include "game/net/tests/support/GameConversation.h"

// The skill dialog's requests on the sample game server, over the skills it
// sends at the start (the three sample skills at level 1, the first put on):
// a learn (30602) answers 35504 and the learnt skill (35502), a level-up
// (30604) 35506 and the skill at its new level (35502), a put-on or take-off
// (30606) the four slots (35511). A request the server cannot grant gets its
// refusal. Once the map is built the character holds kSampleSilver and the
// ingots it entered with.
inline constexpr long long kSampleSilver = 500;
void AddSampleSkillLearning(nettest::SGameScript& script);
