#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/PackageRecords.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameKeeping.h"

// The VIP packages on the sample game server: a request of the VIP packages
// (32005, kind 2) is answered with the ten level packages, one of kind 1 with
// the first-recharge package (37096); a claim (32006) of a level the
// character's VIP level reaches marks its package claimed, kept with the
// character, and sends the character's monthly-card record with the claimed
// marks (37028); one of a level above it, or of a package already claimed, is
// refused with its reason (37106).
SGS2CC_PackageIncludeRt SampleVipPackages(uint8_t kind);
void AddSampleVip(nettest::SGameScript& script, const SampleCharacters& characters, SampleClock clock);
