#pragma once

#include <cstdint>

class CMemoryBuffer;
class CSmUILogin;

// Hands a serialised request to the game connection (game-server and
// centre-server ids). False, sending nothing, when there is no game layer
// (with a log line) or the connection is cut (silently).
bool _SendMsgClientToGameServer(uint16_t id, CMemoryBuffer& buffer);
// Hands a serialised request to the login connection. False when there is no
// login dialog (with a log line) or its connection is not connected.
bool _SendMsgClientToLoginServer(uint16_t id, CMemoryBuffer& buffer);

// The login dialog, owner of the login connection: set by its constructor,
// cleared by its destructor.
extern CSmUILogin* g_pUILogin;
CSmUILogin* GetUILogin();
