#pragma once

#include "game/net/tests/support/GameConversation.h"

// The item behind the second character's chat link ("[精钢剑^5001@3|]").
inline constexpr uint32_t kSampleLinkedItem = 5001;

// The sample game server answers a touched chat link (30192) with the
// linked item (37171): the sword the second character shows off; any other
// number gets no answer.
void AddSampleItemLinks(nettest::SGameScript& script);
