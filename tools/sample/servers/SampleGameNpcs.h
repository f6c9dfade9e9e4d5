#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"

// The first map's NPCs and monster on the sample game server: once the map is
// built they are activated (35171, kind 1111) with their object ids and
// attribute rows. The server hears the figure's object commands (30160): it
// keeps where the own player last walked to (code 112), and a talk (code 177)
// with the bandit, which the bandit asks for when it touches the player,
// starts the encounter: field combat (37187), the map's bandit hidden (35173)
// and the bandit with its chief placed by the player (37181), the chief
// with an aura (35177 code 24); a talk with the camp's gate orders the entry
// into the camp's mission (35218 kind 0). A talk with another figure is answered by
// the answer given for its object id, which may read the session's script.
using SampleTalkAnswer =
    std::function<std::vector<std::pair<uint16_t, nettest::Bytes>>(const nettest::SGameScript& script)>;
void AddSampleMapFigures(nettest::SGameScript& script, std::map<uint32_t, SampleTalkAnswer> talks = {});
