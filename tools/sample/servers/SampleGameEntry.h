#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"

// Stands the player's figure (the script's character) on the first map once
// it is built, in its middle, and `beside` (when not null) a little to the
// right; these two replace any figures stood before.
void StandSampleFigures(nettest::SGameScript& script, const nettest::SLoginCharacter* beside);

// Links the sample login and game servers: the character that enters through
// the login server, whether it was there from the start or created while the
// servers run, is the one the game server's next entry plays. Each session's
// built map stands its own character in the middle, with another character of
// its account (if any) beside it, whoever entered since.
void ShareEnteringCharacter(nettest::SLoginScript& login, nettest::SGameScript& game);
