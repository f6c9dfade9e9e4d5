#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"

// The object id of the player's own figure in the sample world.
inline constexpr uint32_t kSampleSelfObject = 1001;

// The game server of the sample world: it takes the key the sample login
// server hands out and enters the player, the login script's first character,
// into the sample tree's first map; once the map is built, the player's figure
// stands in its middle with the account's second character beside it, and the
// map's NPCs and monster come alive (SampleGameNpcs.h).
nettest::SGameScript SampleGameScript(const nettest::SLoginScript& login);
