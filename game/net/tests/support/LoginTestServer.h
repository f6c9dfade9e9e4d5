#pragma once

// A login server on 127.0.0.1 that plays the scripted login conversation; a
// client that logs in again after a cut gets a new session, while registered
// accounts and created or deleted characters carry over in the script.

#include "game/net/tests/support/ConversationServer.h"
#include "game/net/tests/support/LoginConversation.h"

namespace nettest {

using CLoginTestServer = CConversationServer<CLoginConversation, SLoginScript>;

}  // namespace nettest
