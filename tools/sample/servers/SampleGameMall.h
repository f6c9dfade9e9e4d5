#pragma once

#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/MallRecords.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameChat.h"

// The mall on the sample game server: three pages of goods, some on two
// pages, some with a daily limit partly used. A list request (30189 command
// 0) is answered with the list and the request's first int (37167); a
// purchase (command 1) counts against the goods' limit and takes its price in
// ingots a piece: it is confirmed (result 0, then the ingots left, 35153) or
// refused when the limit would be passed (3) or the ingots do not pay (2),
// taking nothing. The returned GM
// command ("mall 2" or "mall 3") has the next purchase refused with that
// result.
inline constexpr int kSampleLimitedGoods = 5;
// The limited goods' price in ingots a piece.
inline constexpr int kSampleLimitedGoodsPrice = 10;
std::vector<SMallGoodsInfoCmd::SMallGoodsInfo> SampleMallGoods();
SampleGmCommand AddSampleMall(nettest::SGameScript& script);
// What a purchase made buys goes into the bag (35303, announced as gained),
// the count of goods in one stack. After AddSampleMall.
void AddSampleMallGains(nettest::SGameScript& script, SampleBagGain gain);
