#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameChat.h"

// The story and the tutorial on the sample game server: a character created
// while the servers run (level 0) gets, once its map is built, one story
// dialogue (35368: the village chief speaks, the player answers) and one
// tutorial type (37111), whose one step marks the main screen's system
// button (SampleTutorialDialogs.h); that type's end (32047) is answered with
// the line-up's tutorial type. Characters that were there from the start
// get neither.
void AddSampleTutorial(nettest::SGameScript& script);

// The GM command "fate": the fate tutorial's type (37111).
SampleGmCommand SampleFateGuideCommand();
