#pragma once

#include <cstdint>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"

// The role window's part of the sample world, as the sample game server
// keeps it. Once the map is built the server sends the entering character's
// honour and fight power, its hero and two companions, a line-up of the
// three, what the hero wears and the foster costs; it answers a fashion refining
// (31882) with a result for the hero and a save (31883) with the hero's new
// foster values.
namespace sample {
inline constexpr uint32_t kFirstCompanion = 2001;
inline constexpr uint32_t kSecondCompanion = 2002;
inline constexpr int kSampleHonour = 37;
inline constexpr uint32_t kSampleFightPower = 2760;
// The hero's foster values and their maxima, and the result of a refining.
inline constexpr int kHeroFoster[3] = {12, 8, 5};
inline constexpr int kHeroFosterMax[3] = {100, 100, 100};
inline constexpr int kFosterResult[3] = {3, 0, -2};
// The hero's sword: its id and its attack (attribute 1), which the bag's
// better broadsword beats.
inline constexpr unsigned long long kWornSwordID = 1;
inline constexpr uint8_t kSampleAttack = 1;
inline constexpr int kWornSwordAttack = 100;
// The hero's life (attribute 0).
inline constexpr int kHeroLife = 1500;
}  // namespace sample

// The hero's table id, which the formula parameters give the character's profession.
uint32_t SampleHeroID(const nettest::SGameScript& script);
// What the hero wears, in its slots (panel 5): a sword, a helmet and a coat
// for the entering character's profession.
std::vector<SGLItemInfo> SampleWornItems(const nettest::SGameScript& script);
void AddSampleRoleWorld(nettest::SGameScript& script);
// The hero's level record (kind 6) one level above the entering character's.
SActBuddyInfo SampleHeroLevelUp(const nettest::SGameScript& script);
