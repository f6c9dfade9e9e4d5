#pragma once

#include "game/net/tests/support/GameConversation.h"

// The settings a player sends the sample game server: hiding the other
// players (30167, 1 hide, 0 show) takes the figure beside the own one off
// the map (35173) and keeps it off every map built after, for that
// character; showing them again stands it where it stood (35171).
void AddSampleHidePlayers(nettest::SGameScript& script);
