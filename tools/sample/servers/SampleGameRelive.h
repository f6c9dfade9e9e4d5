#pragma once

#include "game/net/tests/support/GameConversation.h"

// The paid revive on the sample game server. The formula parameters give the
// revive's factor, so that a revive costs kReliveFactor ingots times the
// revives before it plus one; the sample characters hold kSampleIngots. A
// revive request (30702) the character's ingots reach is granted (35752,
// result 2) and followed by the character's record (35153): the price off
// its ingots and one revive more; it gives nothing. One they do not reach is
// refused (result 0, which the client shows as "元宝不足！") and nothing
// changes.
namespace sample {
inline constexpr int kReliveFactor = 10;
inline constexpr long long kSampleIngots = 100;
}  // namespace sample

void AddSampleRelive(nettest::SGameScript& script);
