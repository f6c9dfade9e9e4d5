#pragma once

#include <cstdint>

#include "game/net/tests/support/LoginConversation.h"

// The login server of the sample world: the account "orlyx" (password
// "orlyx") with two characters of kSampleIngots ingots each
// (SampleGameRelive.h), an account new at the kit service with two of its
// own made like them (ids no other character has),
// and the game server at 127.0.0.1:gamePort. A client that lost its game
// connection logs in again by check code alone.
nettest::SLoginScript SampleLoginScript(uint16_t gamePort);
