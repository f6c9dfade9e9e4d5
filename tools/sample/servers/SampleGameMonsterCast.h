#pragma once

#include "game/net/tests/support/GameConversation.h"

#include <cstdint>
#include <utility>

// The bandit chief's flying skill in field combat on the sample game server:
// the own player's first step (32135) after it used the sample's first skill
// (32134) is answered by the chief's cast (37185) of the sample's flying
// skill, facing right, towards the player.
void AddSampleMonsterCast(nettest::SGameScript& script);

// The chief's cast as the server sends it.
std::pair<uint16_t, nettest::Bytes> SampleMonsterCastMessage();
