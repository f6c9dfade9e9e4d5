#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameChat.h"

namespace sample {
// The silver for ingots: free exchanges a day (VIP counter 13), exchanges
// left today, the ingot price and the silver of one exchange.
inline constexpr uint16_t kSampleFreeExchanges = 2;
inline constexpr uint16_t kSampleExchangesLeft = 5;
inline constexpr uint16_t kSampleExchangeCost = 10;
inline constexpr uint32_t kSampleExchangeSilver = 1000;
}  // namespace sample

// The silver for ingots on the sample game server: every built map brings
// the exchange info as it stands (37012). An exchange (31907) with one left today takes a
// free one (the counter counted, 37016) or else the price in ingots, adds
// the silver (35153) and sends the info again, one exchange fewer. The GM
// command it returns sends the VIP record with its per-day counters (37013,
// counter 13 free): sent at entering, it would be the connection's first
// VIP record, and a recharge's new VIP level would then close the recharge
// dialog.
SampleGmCommand AddSampleFortune(nettest::SGameScript& script);
