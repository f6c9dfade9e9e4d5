#pragma once

#include "tools/sample/servers/SampleGameChat.h"

// The GM commands of the sample game server's notices: "notices" sends a
// system announcement (35712, kind 1), a timed bulletin (36231) due every
// 20 s for a minute and a world line with an emoticon from "GM"; "levelup"
// the hero's record one level up.
SampleGmCommand SampleNoticesCommand();
SampleGmCommand SampleLevelUpCommand();
