#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/CreditBoardRecords.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGamePlayers.h"
#include "tools/sample/servers/SampleGameStages.h"

// The sample world's arena and ranking boards, of the sample's players
// (SampleGamePlayers.h): the centre server's board query (40201) answers the
// arena (board 0, group 2) with the seven opponents above the hero's place
// 12, the ranking boards (0 with other groups, 7, 8) with their top lists
// and the dead-war board 1; the prize query (30227) answers the character's
// arena points (35232), and the claim exchanges them for as much honour, one
// a point (35153 with the honour, then 35232 with none left); the battle log
// request (30185) a log of four fights (37163). The first built map of a
// session also brings the arena ranking (board 0, group 1), which the ranking
// board shows when the top bar opens it without asking. A challenge of a
// listed opponent (40204) takes a challenge's stamina (kStageCost, the
// stamina table's cost of kind kArenaVigorKind) and counts the day's
// challenges: it answers the stamina left (35153) and the table with the
// count (37110), then enters the arena fight against its line-up (35218
// kind 2: the opponent's id and its two fighters); one the stamina does not
// reach is refused with its reason (37106). The fight's result (40203)
// naming the opponent last challenged ends the fight as the arena battle
// (35212 kind 4), won or lost as the result says.
namespace sample {
inline constexpr int kArenaOpponents = 7;
inline constexpr uint32_t kArenaOwnRank = 11;  // from 0: place 12
// The global id of the first listed opponent, the ones below it following.
inline constexpr uint32_t kArenaFirstOpponent = kFirstSamplePlayer + kArenaOwnRank - kArenaOpponents;
inline constexpr int kArenaLineUp = 2;  // the fighters a challenged opponent brings
}  // namespace sample

void AddSampleArena(nettest::SGameScript& script, const SampleCharacters& characters, const SampleStamina& stamina);

// The arena's opponent of that global id as the board lists it; false for
// another id.
bool SampleArenaOpponent(uint32_t gid, SCreditBoardRoleInfo& opponent);
