#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/net/tests/support/LoopbackServer.h"

// A request the server turns down, with its reason: a message box (37106)
// the client shows over the dialog that asked.
std::pair<uint16_t, nettest::Bytes> SampleRefusal(const std::string& reasonUtf8);
