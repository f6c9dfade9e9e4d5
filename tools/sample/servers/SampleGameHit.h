#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameRole.h"

#include <cstdint>
#include <map>

// Field-combat damage on the sample game server: the server keeps the HP of
// the own figure (full at each built map: the hero's life, SampleHeroLife)
// and of the other figures it knows, and answers each damage report (32133)
// on one of them with the HP it decides (37184, attribute 0): the reported change applied
// to its own count, a loss never taking more than the HP left. A report on a
// figure it does not know gets no answer. The blow that takes a figure other
// than the own one to 0 also brings its death (37183) and a loot pack on the
// ground (37191); a pick-up request (32221) takes the pack away (37192).
// After the map's figures: a figure the server places anew (37181, the
// bandit's encounter started again) has its full HP again.
// `hp`: the other figures' full HP.
void AddSampleHits(nettest::SGameScript& script, const SSampleRoleOf& role, std::map<uint32_t, int> hp);
