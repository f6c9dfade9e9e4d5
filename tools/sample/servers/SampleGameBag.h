#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/servers/SampleCharacters.h"

// The bag of the sample world, as the sample game server keeps it for each
// character. Every built map brings the VIP table of bag sizes (37015) and the
// character's bag as it stands (35302, panel 0); a character first enters with a broadsword better than the
// worn sword (identified, three gems, stars, strengthened), an unidentified
// ring, two gems (one a stack), a stack of potions, an amulet of the highest
// star grade and a stack of chests. It answers the bag's requests and keeps
// what they change: an equip, unequip or swap (30304, 30303) and a discard
// (30306) with the item updates (35303) of both panels, a sort (30317) with the
// sorted bag (35302), an identify (30963) with its result (36063) and the
// item's update, and a chest used (30314) with the chest's stack one lower and
// its contents added (35303). The strengthening frame's requests change the
// same worn items (the role world's record, SampleGameRole.h) and bag
// (SampleGameStrengthen.h, SampleGameCompose.h) and pay with the script's
// silver; the bag's first page also holds a spare weapon, the second the star
// stones and the gems. The fate souls (SampleGameSouls.h) come with the bag and
// their moves and sort share its requests.
namespace sample {
inline constexpr unsigned kSampleBagSize = 24;
// The bag's items by id, at the positions of the same number minus 101.
inline constexpr unsigned long long kBroadswordID = 101;
inline constexpr unsigned long long kRingID = 102;
inline constexpr unsigned long long kRedGemID = 103;
inline constexpr unsigned long long kBlueGemID = 104;
inline constexpr unsigned long long kPotionID = 105;
inline constexpr unsigned long long kAmuletID = 106;
// The chest and what opening it adds: a weapon better than the worn sword
// and two stacks.
inline constexpr unsigned long long kChestID = 107;
inline constexpr unsigned long long kDragonBladeID = 108;
inline constexpr unsigned long long kSpiritStoneID = 109;
inline constexpr unsigned long long kHerbID = 110;
inline constexpr uint8_t kChestStack = 3;
inline constexpr int kDragonBladeAttack = 160;
inline constexpr int kBroadswordAttack = 130;
inline constexpr uint8_t kRedGemStack = 3;
inline constexpr uint8_t kPotionStack = 5;
// The accumulated recharge each VIP level asks more than the one below.
inline constexpr uint32_t kVipRechargeStep = 100;
// The VIP levels' bag sizes and the role levels that open them.
inline constexpr unsigned kVipBagSizes[3] = {24, 32, 40};
inline constexpr unsigned kVipOpenLevels[3] = {1, 30, 40};
}  // namespace sample

// Rewards into the playing character's bag as the server keeps it: each item
// a new one (an id of its own) in the first free cell, its addition (35303)
// announced as gained; what finds no free cell is not given. Runs within a
// reply.
using SampleBagGain = std::function<std::vector<std::pair<uint16_t, nettest::Bytes>>(
    const nettest::SGameScript& script, const std::vector<SGLItemInfo>& items)>;

// Each character's bag, worn items and souls are kept with it (a new
// character starts with the bag above).
SampleBagGain AddSampleBag(nettest::SGameScript& script, const SampleCharacters& characters);
