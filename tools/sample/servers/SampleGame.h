#pragma once

#include <memory>
#include <string>

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"
#include "tools/sample/servers/SampleGameBattle.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleRestart.h"

// The object id of the player's own figure in the sample world.
inline constexpr uint32_t kSampleSelfObject = 1001;

// The game server of the sample world: it takes the key the sample login
// server hands out and enters the player into the sample tree's first map;
// once the map is built, the player's figure stands in its middle with
// another character of the account beside it, the account's second one
// unless that one plays, who then speaks (SampleGameChat.h), and the map's
// NPCs and monster come alive (SampleGameNpcs.h). The player is
// the character that entered through the login server with `login` (linked
// to the game script here), or the login script's first character before any
// has. Recharges are credited from the payments made on the site (none without one).
// Each character is kept apart from the others (SampleCharacters.h): given a
// data folder, in a file of its own there across runs. The monthly card's
// days follow the clock (the system's when none is given). Given a restart,
// its GM command "restart" stops the servers it is attached to for a while
// (SampleRestart.h).
nettest::SGameScript SampleGameScript(nettest::SLoginScript& login, SamplePaySite paid = {},
                                      const std::string& data = "", SampleClock clock = {},
                                      std::shared_ptr<CSampleRestart> restart = nullptr);
