#pragma once

#include "game/net/tests/support/GameConversation.h"

#include <cstdint>
#include <utility>

// The own character's skills on the sample game server: once the map is built
// the server sends its whole skill list (35501), the three sample skills at
// level 1 with the first put on.
void AddSampleSkills(nettest::SGameScript& script);

// The command (35177, code 24) that gives a figure the sample aura buffer.
std::pair<uint16_t, nettest::Bytes> SampleAuraCommand(uint32_t objectId);
