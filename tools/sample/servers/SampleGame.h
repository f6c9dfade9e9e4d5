#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"

// The game server of the sample world: it takes the key the sample login
// server hands out and enters the player, the login script's first character,
// into the sample tree's first map.
nettest::SGameScript SampleGameScript(const nettest::SLoginScript& login);
