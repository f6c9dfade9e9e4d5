#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"

// The login server of the sample world: the account "orlyx" (password
// "orlyx") with two characters of kSampleIngots ingots each
// (SampleGameRelive.h), an account new at the kit service with two of its
// own made like them (ids no other character has, names of their own from
// the random-name table: SampleRandomName),
// and the game server at 127.0.0.1:gamePort. A client that lost its game
// connection logs in again by check code alone.
nettest::SLoginScript SampleLoginScript(uint16_t gamePort);

// A name for a character made for a new kit account (GB18030): the random-name
// table's first of the character's sex (surname and given name) that no
// character of the accounts holds.
std::string SampleRandomName(const nettest::SLoginCharacter& made, const std::vector<nettest::SLoginAccount>& accounts);
