#pragma once

#include "game/net/tests/support/GameConversation.h"

// Another player viewed on the sample game server: a player-info request
// (30153) for one of the arena's opponents or a ranking board's players is
// answered with what the inspect role window reads: that player's character
// record (35153), its line-up of its hero and two companions (35210, the
// other-player flag set), those three (35202, the same flag) and what its hero
// wears (35302, panel 25). An id no list holds is not answered.
void AddSampleInspect(nettest::SGameScript& script);
