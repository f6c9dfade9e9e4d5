#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoginConversation.h"
#include "tools/sample/servers/SampleGameEntry.h"

// The voice id of the sample world's voice line.
inline constexpr uint32_t kSampleVoiceID = 1;

// A GM command of the sample game server: the messages it pushes for the
// text after the command's word (GB18030, leading blank dropped).
using SampleGmCommand =
    std::function<std::vector<std::pair<uint16_t, nettest::Bytes>>(nettest::SGameScript& script, const std::string& argument)>;

// The players (global ids) of the team the given player is in, that player
// among them; empty when it is in none.
using SampleTeamMates = std::function<std::vector<uint32_t>(uint32_t player)>;

// The GM commands the sample server runs, by their first word:
//   "say <text>"      a world line of the text from "GM"
//   "console <text>"  the text as a console message
// and the other features' commands given.
std::map<std::string, SampleGmCommand> SampleGmCommands(std::map<std::string, SampleGmCommand> more = {});

// The sample game server's chat: it relays the player's lines to the
// centre's chat id, as said by the connection's player (voice clips kept
// under new voice ids), to the sender and to every other player online on
// the world channel, to those of the sender's team (teamMates) on the team
// channel; answers a GM
// rights request with level 1 and, after it, runs GM commands; it hands out
// the clips it keeps; and once a session's first map is built the account's
// character beside the player (the second, or the first when the second
// plays) says two world lines (one with an item link) and a voice line:
// the character `beside` names for the session, never the player itself.
// The other features' GM commands run beside the chat's own.
void AddSampleChat(nettest::SGameScript& script, SampleBeside beside,
                   std::map<std::string, SampleGmCommand> moreCommands = {}, SampleTeamMates teamMates = {});
