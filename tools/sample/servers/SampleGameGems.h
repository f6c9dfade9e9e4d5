#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/servers/SampleGameStrengthen.h"

// The gem pages' requests on the sample game server, over the worn items and
// the bag the strengthening frame shares. The bag's second page holds three
// like attack gems (one item-table id), a defence gem and a carved life gem;
// the worn sword has three open holes. An inlay (30912) moves a bag gem into
// an open hole for its fee, a take-off (30913) puts it back into the bag;
// both answer the changed items (35303), the silver left (35153) and their
// reply (36012, 36013) with the sword's holes. A carving (30914) gives an
// uncarved gem element 3 for its fee (35303, 35153, 36014); a composition
// (30915) of three like gems takes them and adds one gem of the next level
// (35303, 35153, 36015); an item-record request of purpose 2 (30332)
// answers the records of the next levels (35331). What the silver or the
// gems do not allow gets result 0 and changes nothing.
namespace sample {
inline constexpr unsigned long long kLikeGemIDs[3] = {120, 121, 122};
inline constexpr unsigned long long kDefenceGemID = 123;
inline constexpr unsigned long long kLifeGemID = 124;
inline constexpr unsigned long long kComposedGemID = 125;
// The like gems' item-table id (an attack gem of level 2) and the fees.
inline constexpr uint32_t kLikeGemExcelID = 30102;
inline constexpr uint32_t kGemComposeFee = 50;
inline constexpr uint32_t kGemCarveFee = 40;
inline constexpr uint32_t kGemInlayFee = 30;
inline constexpr uint8_t kSampleCarveElement = 3;

// The bag's gems of the gem pages.
std::vector<SGLItemInfo> SampleGemStock();
// The worn sword's three open holes.
std::vector<SGLEquipGemInfo> SampleSwordHoles();
// A request of the gem pages (30912 … 30915, 30332) answered; any other id: nothing.
std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleGemRequest(SStrengthenWorld world,
                                                                    const nettest::SGameScript& script,
                                                                    const nettest::SClientMsg& msg);
}  // namespace sample
