#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"

// The sample world's scripted battle at the NPC 擂台, as the game server
// sends it: the fighters of both sides (35215), the course of two bouts with
// a third announced (35216) and the result, a won battle that returns to
// the map (35212).
std::vector<std::pair<uint16_t, nettest::Bytes>> SampleBattleMessages();
