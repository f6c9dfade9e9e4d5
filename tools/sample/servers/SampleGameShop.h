#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameBag.h"

// The village chief's shop on the sample game server: opening it (30752)
// answers with its list (35802) of the sample's thirteen items, each with
// its name, picture and price in ingots; a purchase (30754) the ingots pay
// for takes the price (35153), puts one of the goods into the bag's first
// free cell (35303) and answers with the list again; one they do not pay for
// is answered with the list alone. A close (30753) is heard and not answered.
namespace sample {
inline constexpr int kChiefShopID = 12;
inline constexpr int kChiefShopGoods = 13;
// The goods' table ids start after this one.
inline constexpr uint32_t kFirstGoodsID = 3000;
}  // namespace sample

void AddSampleShop(nettest::SGameScript& script, SampleBagGain gain);
