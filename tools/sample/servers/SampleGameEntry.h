#pragma once

#include <functional>
#include <optional>

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"

// Stands the player's figure (the script's character) on the first map once
// it is built, in its middle, and `beside` (when not null) a little to the
// right; these two replace any figures stood before.
void StandSampleFigures(nettest::SGameScript& script, const nettest::SLoginCharacter* beside);

// The character that stands beside the playing one on its map, and speaks to
// it; none when its account has no other.
using SampleBeside = std::function<std::optional<nettest::SLoginCharacter>(const nettest::SGameScript& script)>;

// Links the sample login and game servers: the character that enters through
// the login server, whether it was there from the start or created while the
// servers run, is the one the game server's next entry plays. Each session's
// built map stands its own character in the middle, with another character of
// its account (if any) beside it, whoever entered since. Returns who stands
// beside a session's character: `scripted` for a character that never entered
// through the login server (the script's own).
SampleBeside ShareEnteringCharacter(nettest::SLoginScript& login, nettest::SGameScript& game,
                                    std::optional<nettest::SLoginCharacter> scripted);
