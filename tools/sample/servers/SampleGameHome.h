#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameChat.h"

// The home on the sample game server: five slots, the first holding a bat
// half grown, the second open and empty, the last three locked. Asked for
// the home (30188 type 0) it answers with both flags and the pets' speech
// range; it plants a sea horse in an empty slot (type 1), feeds a pet by 4
// (type 2), harvests a grown one for silver (type 3) and releases a pet
// (type 4); the reward request (30190) lists silver and gems. The returned
// GM command ("home") pushes the home as the server does when the activity
// window asks.
SampleGmCommand AddSampleHome(nettest::SGameScript& script);
