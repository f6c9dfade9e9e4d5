#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/tree/SampleHeroDialogs.h"

// The role window's part of the sample world, as the sample game server keeps
// it. A character enters with its hero and four companions, a line-up of the
// hero and two of them in four open places and what the hero wears; every built
// map brings its honour, ZhanHun and fight power, its hero and companions, the
// line-up and what the hero wears as they stand then, and the foster costs. The
// server answers a fashion refining (31882 for table id 0) with a result for
// the hero, a save (31883) with the hero's new foster values, the foster
// dialog's foster of the hero once (31882) or as often as its ZhanHun pays
// (31884) with the hero's raised foster values and the ZhanHun left, a line-up
// change (30210) with the changed line-up and a companion's refining (30204)
// with its removal and the line-up.
namespace sample {
inline constexpr uint32_t kFirstCompanion = kSampleCompanionIDs[0];
inline constexpr uint32_t kSecondCompanion = kSampleCompanionIDs[1];
// The bench: two companions standing in no place.
inline constexpr uint32_t kThirdCompanion = kSampleCompanionIDs[2];
inline constexpr uint32_t kFourthCompanion = kSampleCompanionIDs[3];
// Open line-up places: the hero and the first two companions stand in
// places 0 to 2, place 3 is open and empty.
inline constexpr uint8_t kSampleOpenPlaces = 4;
inline constexpr int kSampleHonour = 37;
inline constexpr uint32_t kSampleFightPower = 2760;
// The hero's foster values and their maxima, and the result of a refining
// (of the first three).
inline constexpr int kHeroFoster[5] = {12, 8, 5, 20, 16};
inline constexpr int kHeroFosterMax[5] = {100, 100, 100, 100, 100};
inline constexpr int kFosterResult[3] = {3, 0, -2};
// The formula parameters of a foster (ingots in the second mode, the ingot
// base of the third, the ZhanHun base), the player's ZhanHun (seven fosters
// of 50) and what one foster adds to the hero's values.
inline constexpr std::array<uint16_t, 3> kFosterParams = {5, 8, 50};
inline constexpr long long kSampleZhanHun = 380;
inline constexpr int kFosterGain[5] = {3, 2, 2, 1, 1};
// The hero's sword: its id and its attack (attribute 1), which the bag's
// better broadsword beats.
inline constexpr unsigned long long kWornSwordID = 1;
inline constexpr uint8_t kSampleAttack = 1;
inline constexpr int kWornSwordAttack = 100;
// The hero's life (attribute 0).
inline constexpr int kHeroLife = 1500;
// The helmet's defence (attribute 3) and the coat's life (attribute 0), each
// growing by its step a strengthen level.
inline constexpr uint8_t kSampleLife = 0;
inline constexpr uint8_t kSampleDefence = 3;
inline constexpr int kWornHelmetDefence = 30;
inline constexpr int kWornCoatLife = 120;
}  // namespace sample

// The hero's table id, which the formula parameters give the character's profession.
uint32_t SampleHeroID(const nettest::SGameScript& script);
// What the hero wears, in its slots (panel 5): a sword, a helmet and a coat
// for the entering character's profession.
std::vector<SGLItemInfo> SampleWornItems(const nettest::SGameScript& script);
// Gives what the hero wears as the server keeps it, which the bag's and the
// strengthening frame's requests change.
std::shared_ptr<std::vector<SGLItemInfo>> AddSampleRoleWorld(nettest::SGameScript& script);
// A companion's full record: its card head, name, level and life.
SActBuddyInfo SampleCompanion(uint32_t id, const std::string& nameUtf8, unsigned short level, int life);
// The hero's level record (kind 6) one level above the entering character's.
SActBuddyInfo SampleHeroLevelUp(const nettest::SGameScript& script);
