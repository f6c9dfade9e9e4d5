#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"
#include "tools/sample/servers/SampleGameChat.h"

// The sample world's team server: it answers the team requests as the team
// tests' server does. Its GM command "invite" (returned, for the chat's GM
// table) makes the account's second character invite the player to its
// team ("花间月的队伍"); an accepted invitation joins that team.
SampleGmCommand AddSampleTeam(nettest::SGameScript& script, const nettest::SLoginScript& login);
