#pragma once

#include "game/net/tests/support/GameConversation.h"

// Another player viewed on the sample game server: a player-info request
// (30153) for one of the sample's players (SampleGamePlayers.h), whom the
// arena and the ranking boards list, is answered with what the inspect role
// window reads: that player's character record (35153, with the level and
// fight power the boards list), its line-up of its hero and two companions
// (35210, the other-player flag set), those three (35202, the same flag) and
// what its hero wears (35302, panel 25). An id the boards do not list is not
// answered.
void AddSampleInspect(nettest::SGameScript& script);
