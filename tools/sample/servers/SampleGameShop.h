#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The village chief's shop on the sample game server: opening it (30752)
// answers with its list (35802) of twenty goods with the sample's item icons,
// each for sale in ingots; a close (30753) is heard and not answered.
namespace sample {
inline constexpr int kChiefShopID = 12;
inline constexpr int kChiefShopGoods = 20;
// The goods' table ids start after this one; goods n costs n × 10 ingots.
inline constexpr uint32_t kFirstGoodsID = 3000;
}  // namespace sample

void AddSampleShop(nettest::SGameScript& script);
