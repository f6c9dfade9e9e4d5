#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameChat.h"

// The story and the tutorial on the sample game server, each once a
// character, as kept with it (SampleCharacters.h): a character created while
// the servers run (level 0) gets, once its map is built, one story dialogue
// (35368: the village chief speaks, the player answers) and the first
// tutorial type (37111) it has not finished: the first one's step marks the
// main screen's system button (SampleTutorialDialogs.h); its end (32047) is
// answered with the line-up's tutorial type. A finished type (its end
// reported) never comes again. Characters that were there from the start
// get neither.
void AddSampleTutorial(nettest::SGameScript& script, const SampleCharacters& characters);

// The GM command "fate": the fate tutorial's type (37111).
SampleGmCommand SampleFateGuideCommand();

namespace sample {
// The story before a mission: its kind and its one line; the guide's story
// step that enters the guide's mission (35004 kind 1), and the step it holds.
inline constexpr uint8_t kMissionStoryKind = 1;
inline constexpr uint32_t kMissionStoryLine = 7101;
inline constexpr int kEnterGuideMissionStep = 1;
inline constexpr int kGuideMissionStoryStep = 5;
}  // namespace sample

// The GM command "story": the guide's story step into the guide's mission
// (35004 kind 1, which holds the client's queued stories) and a story of
// kind 1 (35368: the village chief warns of the bandits), which the mission's
// built map plays before the mission starts.
SampleGmCommand SampleStoryMissionCommand();
