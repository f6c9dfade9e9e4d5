#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/PackageRecords.h"

// The VIP packages on the sample game server: a request of the VIP packages
// (32005, kind 2) is answered with the ten level packages, one of kind 1 with
// the first-recharge package (37096); a claim (32006) marks its package
// claimed and sends the monthly-card record with the claimed marks (37028).
SGS2CC_PackageIncludeRt SampleVipPackages(uint8_t kind);
void AddSampleVip(nettest::SGameScript& script);
