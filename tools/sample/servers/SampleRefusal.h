#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/net/tests/support/LoopbackServer.h"

// A request the server turns down, with its reason: a system notice (35712)
// the client shows in the middle of the screen, over any dialog.
std::pair<uint16_t, nettest::Bytes> SampleRefusal(const std::string& reasonUtf8);
