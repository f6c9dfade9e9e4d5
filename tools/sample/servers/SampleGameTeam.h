#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleGameRole.h"

// The sample world's team server: it answers the team requests as the team
// tests' server does. Its GM command "invite" (returned, for the chat's GM
// table) makes the account's second character invite the player to its
// team ("花间月的队伍"); an accepted invitation joins that team. While another
// client plays that second character, the player invites it instead: the
// invitation to the player's team ("云中鹤的队伍") reaches that client once
// its map is built, and its acceptance joins it. The player's member shows
// the player's fight power. The team's members are returned too, for the
// chat's team lines.
struct SSampleTeam {
  SampleGmCommand m_Invite;
  SampleTeamMates m_Mates;
};
SSampleTeam AddSampleTeam(nettest::SGameScript& script, const nettest::SLoginScript& login,
                          const SampleFightPowerOf& fightPower);
