#pragma once

#include <cstdint>
#include <memory>

#include "game/dialogs/social/tests/TeamScript.h"
#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameRole.h"

// The team expedition on the sample game server. The expedition chapter
// (10009) lists three team dungeons (35217); each dungeon's recruiting list
// (40232) holds two teams (45251), each led by a sample player whose id
// names the dungeon. Applying to one of them (30054) joins its team of
// three (35062: its captain, a second member and the player) and gives the
// room its dungeon (35073); other applications are answered as the team
// server answers them.
namespace sample {
inline constexpr uint32_t kExpeditionChapter = 10009;
inline constexpr uint32_t kFirstExpeditionDungeon = 10901;
inline constexpr int kExpeditionDungeons = 3;
inline constexpr int kRecruitingTeams = 2;
// The captain of a dungeon's recruiting team (1 or 2).
inline constexpr uint32_t RecruiterOf(uint32_t dungeon, uint32_t team) { return dungeon * 10 + team; }
}  // namespace sample

// The chapter and the recruiting lists; after the stage map and the big
// heroes, so that the expedition chapter is answered before their chapters.
void AddSampleExpedition(nettest::SGameScript& script);
// The applications to the recruiting teams, on the team server's replies;
// the player's member shows the player's fight power.
void AddSampleExpeditionTeams(nettest::SGameScript& script, std::shared_ptr<teamtest::STeamServer> team,
                              SampleFightPowerOf fightPower);
