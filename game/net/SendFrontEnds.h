#pragma once

#include <cstdint>

class CMemoryBuffer;

// Hands a serialised request to the game connection (game-server and
// centre-server ids). False, sending nothing, when there is no game layer
// (with a log line) or the connection is cut (silently).
bool _SendMsgClientToGameServer(uint16_t id, CMemoryBuffer& buffer);
// Hands a serialised request to the login connection. False when there is no
// login connection (with a log line) or it is not connected.
bool _SendMsgClientToLoginServer(uint16_t id, CMemoryBuffer& buffer);
