#pragma once

// A game server on 127.0.0.1 that plays the scripted opening of a game
// session, a fresh session for each connection.

#include "game/net/tests/support/ConversationServer.h"
#include "game/net/tests/support/GameConversation.h"

namespace nettest {

using CGameTestServer = CConversationServer<CGameConversation, SGameScript>;

}  // namespace nettest
