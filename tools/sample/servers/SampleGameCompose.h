#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/servers/SampleGameStrengthen.h"

// The compose and smelting requests on the sample game server, over the
// worn items and the bag it keeps. The linked items asked for (30332) come
// back as the compose list (35331, purpose 0) of the role asked. An inherit
// (30333) passes the worn item's star level, gems and strengthen level on to
// a bag item of the same slot without gems: the worn item and the bag item
// go (35303), the result is worn in their place (35303), then 35332 names
// it. A smelt (30808) of bag equipment without gems takes its cost in
// silver, removes it and adds the item received (35303), the silver left
// (35153) and 35913. A request the items or the silver do not allow gets
// result 0 and changes nothing. A fashion dress put on (30322) is kept,
// without an answer.
namespace sample {
// The spare weapon in the bag (position 10, beside the first page's goods): for
// the hero's profession from level 0, no gems, its smelting cost and what
// smelting it gives.
inline constexpr unsigned long long kSpareWeaponID = 111;
inline constexpr uint32_t kSpareSmeltCost = 200;
inline constexpr unsigned long long kSmeltGainID = 112;

SGLItemInfo SampleSpareWeapon(uint32_t profession);

std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleAskItems(SStrengthenWorld world, const nettest::SClientMsg& msg);
std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleCompose(SStrengthenWorld world, const nettest::SClientMsg& msg);
std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleSmelt(SStrengthenWorld world, const nettest::SGameScript& script,
                                                               const nettest::SClientMsg& msg);
// The dress last put on; 0 when none.
int32_t OnSampleChangeDress(const nettest::SClientMsg& msg);
}  // namespace sample
